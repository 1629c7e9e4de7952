// The icon of each program, as its menu entry shows it: from the icon theme where the program
// is installed, else from the pictures built into the program.
#pragma once

#include <QIcon>

namespace vixo {

// name: "vixo-nq" or "kelmo-nq", the icon names of the menu entries.
QIcon ProgramIcon(const QString& name);

}  // namespace vixo
