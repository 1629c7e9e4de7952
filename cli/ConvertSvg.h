// "vixo convert DRAWING.svg": an SVG drawing walked into dots, as the editor draws figures.
#pragma once

#include <string>

#include "CommandLine.h"

namespace vixo::cli {

bool IsSvgPath(const std::string& path);
// The rest of "vixo convert" once the command line names an SVG drawing.
int ConvertSvg(const CommandLine& commandLine);

}  // namespace vixo::cli
