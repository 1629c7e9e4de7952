#include "FontConfigurationLoader.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef VIXO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vixo {

FontConfigurationLoader::FontConfigurationLoader() {
    thread_ = std::thread([this] {
#ifdef VIXO_HAVE_FONTCONFIG
        // The library keeps one configuration for the process: the toolkit's own call finds it.
        FcInit();
#endif
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return decided_; });
        if (!listFonts_) return;
        lock.unlock();
        // Made once for the process; later calls find it.
        QFontDatabase::families();
    });
}

FontConfigurationLoader::Listing FontConfigurationLoader::ToolkitStarted() {
    {
        std::lock_guard lock(mutex_);
        if (!decided_) {
            decided_ = true;
            listFonts_ = true;
        }
    }
    changed_.notify_one();
    return Listing(*this);
}

void FontConfigurationLoader::Wait() {
    {
        std::lock_guard lock(mutex_);
        decided_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable()) thread_.join();
}

}  // namespace vixo
