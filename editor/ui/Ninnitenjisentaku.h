// TNinniTenjiSentakuForm, "Select the writing position": the braille tool button asks first
// whether braille goes to any position or to the standard cell positions.
#pragma once

#include <QDialog>

class QPushButton;

class TNinniTenjiSentakuForm : public QDialog {
    Q_OBJECT
public:
    enum Choice { kNoChoice = 0, kFreePosition = 1, kStandardPosition = 2 };

    explicit TNinniTenjiSentakuForm(QWidget* parent);

    // Shows the dialog modally; kNoChoice when it was closed without a choice.
    Choice Ask();
    Choice LastChoice() const { return choice_; }

private:
    QPushButton* FreeButton = nullptr;
    QPushButton* StandardButton = nullptr;
    Choice choice_ = kNoChoice;
};
