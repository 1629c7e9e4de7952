#include "FontConfigurationLoader.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

#ifdef VIXO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vixo {

FontConfigurationLoader::FontConfigurationLoader(std::function<void()> alsoMeanwhile,
                                                 std::function<void()> afterwards) {
    thread_ = std::thread([this, alsoMeanwhile = std::move(alsoMeanwhile),
                           afterwards = std::move(afterwards)] {
        if (alsoMeanwhile) alsoMeanwhile();
        if (Load() && afterwards) afterwards();
    });
}

bool FontConfigurationLoader::Load() {
#ifdef VIXO_HAVE_FONTCONFIG
    // The library keeps one configuration for the process: the toolkit's own call finds it.
    FcInit();
#endif
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return decided_; });
    if (!listFonts_) return false;
    lock.unlock();
    // Made once for the process; later calls find it.
    QFontDatabase::families();
    // So are the fallback faces of the program's font, looked for when a text first holds a
    // character the font lacks (the windows' full-width digits do): the system is asked for the
    // whole list of faces then, sorted by fitness.
    QFontMetrics(QGuiApplication::font()).horizontalAdvance(QChar(0xFF11));
    return true;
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
