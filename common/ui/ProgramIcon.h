// The icon of each program's windows: the pictures of its menu entry, built into the program.
#pragma once

#include <QIcon>

namespace vixo {

// name: "vixo-nq" or "kelmo-nq", the icon names of the menu entries.
QIcon ProgramIcon(const QString& name);

}  // namespace vixo
