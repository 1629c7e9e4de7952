// "  Erase the entire Area": clears every dot of chosen kinds from the whole page (and the
// figures drawn with them), with its own "UnDo" for the last clear.
#pragma once

#include <QDialog>
#include <array>

#include "braille/BrailleLineList.h"

class QPushButton;
class QRadioButton;

namespace vixo {
class EditorSession;
}

class TZenikiShoukyoForm : public QDialog {
    Q_OBJECT
public:
    TZenikiShoukyoForm(vixo::EditorSession& session, QWidget* parent);

    // Shows the dialog modally with the button of the target filter and selected kind checked.
    void Ask();

signals:
    // BackSpace and Shift+BackSpace: the main window's undo and redo.
    void UndoWanted();
    void RedoWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ZenikiShoukyoJikkouBClick();
    void ModosuBClick();
    // Checks the button that matches the target filter and the selected kind.
    void CheckCurrentTarget();
    // The kind and rule of the checked button.
    void TargetClicked();

    struct Target {
        const char* name;
        const char* caption;
        int kind;  // 0: keeps the kind (all kinds)
        int rule;  // 1 only the kind, 2 all kinds, 3 all but the kind
    };
    static const std::array<Target, 11> kTargets;

    vixo::EditorSession& session_;
    std::array<QRadioButton*, 11> buttons_{};
    QPushButton* modosuB_ = nullptr;
    int kind_ = 1;
    int rule_ = 1;
    vixo::BrailleLineLists keptLines_;
};
