// THelpForm, "  How to use 'Kelmo NQ'": the converter's manual, read-only; Esc closes it.
#pragma once

#include <QWidget>

class QTextBrowser;

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* richEdit1_;
};
