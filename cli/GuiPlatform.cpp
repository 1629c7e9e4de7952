#include "GuiPlatform.h"

#include <cstdio>

namespace vixo::cli {

std::unique_ptr<QGuiApplication> StartGuiPlatform() {
    // No window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's notes (a missing runtime folder) are no business of the tool's user.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    static int appArgc = 1;
    static char appName[] = "vixo";
    static char* appArgv[] = {appName, nullptr};
    return std::make_unique<QGuiApplication>(appArgc, appArgv);
}

}  // namespace vixo::cli
