// Feeds arbitrary bytes to the "vixo draw" script reader as a script: every line either runs
// or stops the script with a message, whatever the bytes and line ends.
#include <cstdint>
#include <string_view>

#include "Draw.h"
#include "ScratchHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RequireScratchHome();
    vixo::TextScanner script(std::string_view(reinterpret_cast<const char*>(data), size));
    bool anyDot = false;
    vixo::cli::RunDrawScript(script, "fuzz.vxs", anyDot);
    return 0;
}
