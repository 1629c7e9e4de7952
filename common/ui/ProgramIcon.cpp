#include "ProgramIcon.h"

namespace vixo {

QIcon ProgramIcon(const QString& name) {
    // The pictures built into the program, the ones installed for the menu entries. The icon
    // theme is not asked: looking a name up reads every theme's index (a fifth of the editor's
    // start-up), to find these same pictures. A window's icon is shown at most 64 pixels
    // large; the larger pictures are the menu entries' (the theme's) alone.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(name),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace vixo
