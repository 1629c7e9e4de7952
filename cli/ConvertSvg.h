// "vixo convert DRAWING.svg": an SVG drawing walked into dots, as the editor draws figures.
#pragma once

#include <string>

#include "CommandLine.h"

namespace vixo::cli {

bool IsSvgPath(const std::string& path);
// Bytes that begin as an SVG drawing does (markup, not a picture's signature): how a drawing
// on standard input, which has no name, is told from a picture.
bool LooksLikeSvg(const std::string& bytes);
// The rest of "vixo convert" once the command line names an SVG drawing; bytes, when given,
// are the drawing already read (standard input can be read once only).
int ConvertSvg(const CommandLine& commandLine, const std::string* bytes = nullptr);

}  // namespace vixo::cli
