#include "InputFiles.h"

#include <cstdio>

#include "DocumentFile.h"
#include "TextFile.h"

namespace vixo::cli {

namespace {
bool ExistsOrSay(const char* command, const std::string& path) {
    if (FileExists(path)) return true;
    std::fprintf(stderr, "vixo %s: '%s' does not exist or is not a file\n", command, path.c_str());
    return false;
}

void CannotRead(const char* command, const std::string& path) {
    std::fprintf(stderr, "vixo %s: cannot read '%s'\n", command, path.c_str());
}
}  // namespace

bool ScanInputFile(const char* command, const std::string& path,
                   const std::function<void(TextScanner&)>& read) {
    if (!ExistsOrSay(command, path)) return false;
    if (ScanFile(path, read)) return true;
    CannotRead(command, path);
    return false;
}

std::unique_ptr<DotPage> LoadInputDocument(const char* command, const std::string& path) {
    if (!ExistsOrSay(command, path)) return nullptr;
    // The page is large: it lives on the heap.
    auto page = std::make_unique<DotPage>();
    if (LoadDocument(*page, path)) return page;
    CannotRead(command, path);
    return nullptr;
}

}  // namespace vixo::cli
