// An offscreen screen of a chosen size whose windows get frames, for the window tests that
// look at where windows go. Create it in main before the application: the platform reads it
// when the application starts.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace vixo::test {

class OffscreenScreen {
public:
    OffscreenScreen(int width, int height) {
        const QString path = dir_.filePath(QStringLiteral("screen.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("{\"screens\": [{\"name\": \"Desk\", \"x\": 0, \"y\": 0, "
                                      "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                      "\"logicalBaseDpi\": 96, \"dpr\": 1}], "
                                      "\"windowFrameMargins\": true}")
                           .arg(width)
                           .arg(height)
                           .toUtf8());
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
    }

private:
    QTemporaryDir dir_;
};

}  // namespace vixo::test
