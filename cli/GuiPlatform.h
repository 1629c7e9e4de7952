// Fonts and picture decoders need the platform, found through a GUI application object; the
// tool starts one (offscreen unless told otherwise) only for the commands that need it.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace vixo::cli {

std::unique_ptr<QGuiApplication> StartGuiPlatform();

}  // namespace vixo::cli
