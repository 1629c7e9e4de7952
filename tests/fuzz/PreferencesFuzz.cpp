// Feeds arbitrary bytes to the preferences reader as the preferences file (in the scratch
// folder that VIXO_NQ_HOME names, which tools/fuzz.sh and the replay test set). Whatever it
// read, writing it and reading that back gives the same preferences.
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "Preferences.h"
#include "ScratchHome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vixo;
    RequireScratchHome();
    const QString path = QString::fromStdString(PreferencesFilePath());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const Preferences read = ReadPreferences();
    if (!WritePreferences(read)) return 0;
    const Preferences again = ReadPreferences();
    if (again.brailleNotationRules != read.brailleNotationRules ||
        again.brailleReadsJapanese != read.brailleReadsJapanese ||
        again.editorGeometry != read.editorGeometry) {
        std::abort();
    }
    return 0;
}
