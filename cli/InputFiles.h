// Files named on the command line: read or loaded with the one message every command gives.
#pragma once

#include <memory>
#include <string>

#include "DotPage.h"

namespace vixo::cli {

// The whole file; on failure "vixo COMMAND: ..." goes to stderr and the result is false.
bool ReadInputFile(const char* command, const std::string& path, std::string& text);
// The document loaded into a new page; nullptr (after the message) when it cannot be read.
std::unique_ptr<DotPage> LoadInputDocument(const char* command, const std::string& path);

}  // namespace vixo::cli
