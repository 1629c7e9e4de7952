// TSakuzuSetteiForm, "Settings about drawing": each control changes its setting as soon as it
// changes; "OK" only closes.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TForm1;

class TSakuzuSetteiForm : public QDialog {
    Q_OBJECT
public:
    explicit TSakuzuSetteiForm(TForm1& form);

    // Shows the stored values (when the dialog becomes active).
    void LoadValues();

    QCheckBox* JiyuuCursolCB = nullptr;
    QCheckBox* MouseKesiCB = nullptr;
    QComboBox* GRONCB = nullptr;
    QComboBox* GridKankakuCB = nullptr;
    QCheckBox* EnnCenterCB = nullptr;
    QCheckBox* DaennCenterCB = nullptr;
    QCheckBox* PieCenterCB = nullptr;
    QComboBox* DotIntervalIniCB = nullptr;
    QComboBox* DefaultModeCB = nullptr;
    QCheckBox* MigisitaCB = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GRONCBChange();
    void GridKankakuCBChange();
    void DotIntervalIniCBChange();
    void DefaultModeCBChange();

    TForm1& form_;
    bool loading_ = false;
};
