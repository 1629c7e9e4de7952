// The dot-kind change window ("Change the kind of dot"): which kind becomes which, and whether
// the change works on areas (mode 38) or under a small brush (mode 39). It stays on top of the
// main window while either mode is on and is only shown and hidden.
#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QRadioButton;

namespace vixo {
class EditorSession;
}

class TTenshuHenkouForm : public QDialog {
    Q_OBJECT
public:
    TTenshuHenkouForm(vixo::EditorSession& session, QWidget* parent);

    // Shows the window for mode 38 or 39 with the combo box on the mode's item.
    void ShowForMode(int mode);
    // The combo box's mode: 38 for its first item (also for none), 39 for the second.
    int ComboMode() const;

signals:
    // The combo box chose a mode.
    void ModeWanted(int mode);
    void PlacementWanted();
    // Esc: the main window goes back to its basic mode; F10: its overwrite save.
    void BasicModeWanted();
    void OverwriteSaveWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HenkouCBChange();
    // A radio button was clicked: the pair takes the checked kinds.
    void KindClicked();

    vixo::EditorSession& session_;
    QComboBox* henkouCB_ = nullptr;
    // Indexed by kind - 1 (S, M, L, hidden, LL).
    std::array<QRadioButton*, 5> moto_{};
    std::array<QRadioButton*, 5> ato_{};
};
