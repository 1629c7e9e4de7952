// A real full disk: a small tmpfs mounted on a temporary folder for the life of the object
// (Linux, as root; CI runs the tests as root). Where mounting is not allowed, Mounted() is
// false and Why() says so, for the test's skip message.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

namespace vixo::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t kib) {
        const std::string options = "size=" + std::to_string(kib) + "k";
        if (::mount("tmpfs", Q().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::string("cannot mount a small tmpfs here (") + std::strerror(errno) +
                   "); the full-disk cases need root";
        }
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(Q().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    std::string Path() const { return Q(); }
    std::string File(const std::string& name) const { return Q() + "/" + name; }

    // Fills the disk up to `leave` bytes (rounded to the 4 KiB pages tmpfs counts in) with a
    // file of its own; false when it could not.
    bool FillLeaving(std::size_t leave) {
        QFile filler(QString::fromStdString(File("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        filler.close();
        // Gives back what is asked for.
        return filler.resize(std::max<qint64>(0, filler.size() - qint64(leave)));
    }
    // The names in the folder besides the filler: what a failed write must not leave.
    QStringList Names() const {
        QStringList names = QDir(QString::fromStdString(Q()))
                                .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("filler"));
        names.sort();
        return names;
    }

private:
    std::string Q() const { return folder_.path().toStdString(); }

    QTemporaryDir folder_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace vixo::test
