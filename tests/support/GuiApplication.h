// Fonts and text rendering need a GUI application object; GoogleTest programs have none. The
// first call makes one on the offscreen platform (unless a platform is chosen already).
#pragma once

#include <QGuiApplication>

namespace vixo::test {

inline void NeedGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace vixo::test
