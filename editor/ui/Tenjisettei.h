// TTenjiSetteiForm, "  Settings about Braille": the writing window's input method, character
// size, cursor, cell display, the six-key layout and the braille notation rules. Unlike the
// other settings dialogs it keeps its controls to itself until "OK" stores them.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "braille/TranslateText.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace vixo {
class EditorSession;
}

class TTenjiSetteiForm : public QDialog {
    Q_OBJECT
public:
    TTenjiSetteiForm(vixo::EditorSession& session, QWidget* parent);

    // Shows the stored values (when the dialog becomes active).
    void LoadValues();
    // "OK": the controls go into the settings (rows 5, 11 and 14) and the notation and reading
    // choices into the preferences, then the dialog closes.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreNotation();

    vixo::EditorSession& session_;
    QComboBox* TNMCB = nullptr;
    QComboBox* TextSizeCB = nullptr;
    QComboBox* IMSCB = nullptr;
    QComboBox* CursolCB = nullptr;
    QCheckBox* TenjiWakuCB = nullptr;
    QComboBox* RTNKCB = nullptr;
    // TN61E..TN66E: the user keys of dots 1..6.
    std::array<QLineEdit*, 6> TN6E{};
    // Kept in the preferences file, not in the settings file.
    QCheckBox* NotationRulesCB = nullptr;
    // "Read braille as:" Japanese or Alphabet, also in the preferences file.
    QComboBox* ReadingCB = nullptr;
};
