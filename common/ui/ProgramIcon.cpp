#include "ProgramIcon.h"

namespace vixo {

QIcon ProgramIcon(const QString& name) {
    QIcon builtIn;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(name),
                        QSize(size, size));
    }
    return QIcon::fromTheme(name, builtIn);
}

}  // namespace vixo
