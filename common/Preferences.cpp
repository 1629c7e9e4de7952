#include "Preferences.h"

#include <QSettings>
#include <QString>

#include "Paths.h"

namespace vixo {

namespace {
const char* const kNotationKey = "Braille/NotationRules";
const char* const kReadingKey = "Braille/Reading";
const char* const kGeometryKey = "Editor/Geometry";

QString FileName() { return QString::fromStdString(PreferencesFilePath()); }
}  // namespace

std::string PreferencesFilePath() { return ConfigFolder() + "/" + kPreferencesFileName; }

Preferences ReadPreferences() {
    Preferences preferences;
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

bool WritePreferences(const Preferences& preferences) {
    // QSettings writes through a temporary file and renames it, so a failed write keeps the
    // old file whole.
    QSettings file(FileName(), QSettings::IniFormat);
    file.setValue(kNotationKey, preferences.brailleNotationRules);
    file.setValue(kReadingKey, preferences.brailleReadsJapanese ? QStringLiteral("japanese")
                                                                : QStringLiteral("alphabet"));
    file.setValue(kGeometryKey, preferences.editorGeometry);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace vixo
