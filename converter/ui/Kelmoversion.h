// TKelmoVerForm: the converter's name and version; "OK" closes it.
#pragma once

#include <QDialog>

class TKelmoVerForm : public QDialog {
    Q_OBJECT
public:
    explicit TKelmoVerForm(QWidget* parent = nullptr);
};
