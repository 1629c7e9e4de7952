// TVersionForm: the program's name and version; "Close" or any key closes it.
#pragma once

#include <QDialog>

class TVersionForm : public QDialog {
    Q_OBJECT
public:
    explicit TVersionForm(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
