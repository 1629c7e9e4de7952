// Feeds arbitrary bytes to the preferences reader as the preferences file (in the scratch
// folder that VIXO_NQ_HOME names, which tools/fuzz.sh and the replay test set). Whatever it
// read, writing it and reading that back gives the same preferences.
#include <QDateTime>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "Preferences.h"
#include "ScratchHome.h"

namespace {
// Qt's settings reader keeps a file it read while its size and time are unchanged. Thousands
// of inputs a second rewrite the file within one tick of its time, often at the same size:
// each write gets a time of its own, as writes a user makes seconds apart have.
void GiveItsOwnTime(const QString& path) {
    static qint64 tick = 1000000000;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++tick), QFileDevice::FileModificationTime);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    RequireScratchHome();
    const QString path = QString::fromStdString(PreferencesFilePath());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    GiveItsOwnTime(path);
    const Preferences read = ReadPreferences();
    if (!WritePreferences(read)) return 0;
    GiveItsOwnTime(path);
    const Preferences again = ReadPreferences();
    if (again.brailleNotationRules != read.brailleNotationRules ||
        again.brailleReadsJapanese != read.brailleReadsJapanese ||
        again.editorGeometry != read.editorGeometry) {
        std::abort();
    }
    return 0;
}
