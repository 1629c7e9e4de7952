// The icon of each program's windows: the pictures of its menu entry, built into the program.
#pragma once

#include <QIcon>
#include <QImage>
#include <vector>

namespace vixo {

// name: "vixo-nq" or "kelmo-nq", the icon names of the menu entries.
QIcon ProgramIcon(const QString& name);

// The same in two steps, so that the pictures are read beside the start: reading them works in
// any thread once the application object exists; the icon is made in the windows' thread.
std::vector<QImage> ProgramIconPictures(const QString& name);
QIcon ProgramIcon(const std::vector<QImage>& pictures);

}  // namespace vixo
