#include "FontConfigurationLoader.h"

#ifdef VIXO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vixo {

FontConfigurationLoader::FontConfigurationLoader() {
#ifdef VIXO_HAVE_FONTCONFIG
    // The library keeps one configuration for the process: the toolkit's own call finds it.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationLoader::~FontConfigurationLoader() { Wait(); }

void FontConfigurationLoader::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace vixo
