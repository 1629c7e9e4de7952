// The icon of each program's windows: the pictures of its menu entry, built into the program.
// They are read beside the start: Read() in the start's other thread once the application
// object exists (reading works in any thread), Icon() in the windows' thread (pixmaps belong
// to it), which waits for the reading if it is not done yet.
#pragma once

#include <QIcon>
#include <QImage>
#include <future>
#include <vector>

namespace vixo {

class ProgramIcon {
public:
    // name: "vixo-nq" or "kelmo-nq", the icon names of the menu entries.
    explicit ProgramIcon(const QString& name);

    void Read() { read_(); }
    QIcon Icon();

private:
    std::packaged_task<std::vector<QImage>()> read_;
    std::future<std::vector<QImage>> pictures_;
};

}  // namespace vixo
