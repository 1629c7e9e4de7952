// "vixo info": what a document or component file holds.
#pragma once

#include <string>

namespace vixo::cli {

int RunInfo(int argc, char** argv);

}  // namespace vixo::cli
