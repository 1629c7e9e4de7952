// Files named on the command line: read or loaded with the one message every command gives.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "DotPage.h"
#include "TextScanner.h"

namespace vixo::cli {

// Reads the file with read(scanner) in bounded memory; on failure "vixo COMMAND: ..." goes to
// stderr and the result is false.
bool ScanInputFile(const char* command, const std::string& path,
                   const std::function<void(TextScanner&)>& read);
// The document loaded into a new page; nullptr (after the message) when it cannot be read.
std::unique_ptr<DotPage> LoadInputDocument(const char* command, const std::string& path);

}  // namespace vixo::cli
