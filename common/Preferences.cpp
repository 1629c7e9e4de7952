#include "Preferences.h"

#include <QSettings>
#include <QString>

#include "Paths.h"
#include "TextFile.h"

namespace vixo {

namespace {
const char* const kNotationKey = "Braille/NotationRules";
const char* const kReadingKey = "Braille/Reading";
const char* const kGeometryKey = "Editor/Geometry";
// The file holds three values of a few hundred bytes.
constexpr std::uint64_t kPreferencesMaxBytes = 64 * 1024;

QString FileName() { return QString::fromStdString(PreferencesFilePath()); }
}  // namespace

std::string PreferencesFilePath() { return ConfigFolder() + "/" + kPreferencesFileName; }

Preferences ReadPreferences() {
    Preferences preferences;
    // What is no regular file, or far larger than the few lines written here, is not read:
    // the defaults stand.
    FileSource source(PreferencesFilePath(), kPreferencesMaxBytes);
    if (!source.IsOpen()) return preferences;
    QSettings file(FileName(), QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return preferences;
    const QVariant notation = file.value(kNotationKey);
    if (notation.isValid() && notation.canConvert<bool>()) {
        const QString text = notation.toString().trimmed().toLower();
        if (text == "true" || text == "1") preferences.brailleNotationRules = true;
        if (text == "false" || text == "0") preferences.brailleNotationRules = false;
    }
    const QString reading = file.value(kReadingKey).toString().trimmed().toLower();
    if (reading == QLatin1String("alphabet")) preferences.brailleReadsJapanese = false;
    preferences.editorGeometry = file.value(kGeometryKey).toByteArray();
    return preferences;
}

// The file as Qt's settings file lays it out (it is read with QSettings). It is written here
// rather than by QSettings, which on a full disk keeps a cut-off file and reports success.
std::string PreferencesText(const Preferences& preferences) {
    std::string text = "[Braille]\nNotationRules=";
    text += preferences.brailleNotationRules ? "true" : "false";
    text += "\nReading=";
    text += preferences.brailleReadsJapanese ? "japanese" : "alphabet";
    text += "\n\n[Editor]\nGeometry=@ByteArray(";
    // Every byte as a \xNN escape: no byte of the geometry can be taken for the syntax.
    static const char kHex[] = "0123456789abcdef";
    for (const char byte : preferences.editorGeometry) {
        const auto value = static_cast<unsigned char>(byte);
        text += "\\x";
        text += kHex[value >> 4];
        text += kHex[value & 15];
    }
    text += ")\n";
    return text;
}

bool WritePreferences(const Preferences& preferences) {
    return WriteFileAtomically(PreferencesFilePath(), PreferencesText(preferences));
}

}  // namespace vixo
