// Per-user preferences that are not rows of the settings file (whose row layout stays fixed):
// the editor window's geometry and the braille notation and reading choices. Kept in their own
// small file in the per-user config folder; a missing or damaged file gives the defaults.
#pragma once

#include <QByteArray>
#include <string>

namespace vixo {

inline constexpr char kPreferencesFileName[] = "Vixo_NQ_Preferences.ini";
std::string PreferencesFilePath();  // in the config folder

struct Preferences {
    // Braille: the notation rules (letter signs, connectors, spacing) on top of the literal
    // tables. Off gives the literal tables exactly.
    bool brailleNotationRules = true;
    // Braille read back as Japanese (kana, numbers, Latin letters after their sign); off reads
    // every cell as a letter or a digit.
    bool brailleReadsJapanese = true;
    // The editor window's last geometry (QWidget::saveGeometry); empty until it was closed once.
    QByteArray editorGeometry;
};

Preferences ReadPreferences();
// Writes every field; false when the file could not be written (the old file stays whole).
bool WritePreferences(const Preferences& preferences);
// The text WritePreferences writes.
std::string PreferencesText(const Preferences& preferences);

}  // namespace vixo
