// Feeds arbitrary bytes to the settings reader. Whatever it read, writing it and reading that
// back must give the same file again. Most of the file is the marks: when an input left them
// (and the zoom after them) as they were, only the rows before them are read back, so that a
// run reaches many inputs a second.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    static const Settings defaults = DefaultSettings("/elsewhere/");
    // The text of untouched marks and zoom: 20 marks of 50 lines of 50 "0 ", each line and each
    // mark ended by CR LF, then the zoom.
    static const std::string untouchedTail = [] {
        std::string line;
        for (int i = 0; i < kMarkSize; ++i) line += "0 ";
        line += "\r\n";
        std::string tail;
        for (int m = 0; m < kMarkCount; ++m) {
            for (int c = 0; c < kMarkSize; ++c) tail += line;
            tail += "\r\n";
        }
        return tail + std::to_string(defaults.view.zoomIndex);
    }();

    Settings settings = DefaultSettings("/home/user/");
    ReadSettingsText(settings, std::string(reinterpret_cast<const char*>(data), size));
    const std::string written = SettingsText(settings);
    const bool tailUntouched = written.size() > untouchedTail.size() &&
                               written.compare(written.size() - untouchedTail.size(),
                                               untouchedTail.size(), untouchedTail) == 0;
    Settings again = defaults;
    ReadSettingsText(
        again, tailUntouched ? written.substr(0, written.size() - untouchedTail.size()) : written);
    if (SettingsText(again) != written) std::abort();
    return 0;
}
