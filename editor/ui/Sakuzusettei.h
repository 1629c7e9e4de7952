// TSakuzuSetteiForm, "Settings about drawing": each control changes its setting as soon as it
// changes; "OK" only closes. The grid function and interval also go to the page view, which
// the owner does when it hears of them.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
namespace vixo {
class EditorSession;
}

class TSakuzuSetteiForm : public QDialog {
    Q_OBJECT
public:
    TSakuzuSetteiForm(vixo::EditorSession& session, QWidget* parent);

    // Shows the stored values (when the dialog becomes active).
    void LoadValues();

signals:
    // Stored in the settings already: the view is to show it.
    void GridFunctionChanged(int function);
    void GridIntervalChanged(int interval);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GRONCBChange();
    void GridKankakuCBChange();
    void DotIntervalIniCBChange();
    void DefaultModeCBChange();

    vixo::EditorSession& session_;
    bool loading_ = false;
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
};
