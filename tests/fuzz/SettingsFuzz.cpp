// Feeds arbitrary bytes to the settings reader. Whatever it read, writing it and reading that
// back must give the same file again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    Settings settings = DefaultSettings("/home/user/");
    ReadSettingsText(settings, std::string(reinterpret_cast<const char*>(data), size));
    const std::string written = SettingsText(settings);
    Settings again = DefaultSettings("/elsewhere/");
    ReadSettingsText(again, written);
    if (SettingsText(again) != written) std::abort();
    return 0;
}
