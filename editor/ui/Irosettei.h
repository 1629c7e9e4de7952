// TIroSetteiForm, "Settings about the screen": one colour dialog per colour of the view, and
// the centre line and background inheritance switches. Changes go into the settings at once;
// the owner redraws the page when it hears of them.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
namespace vixo {
class EditorSession;
}

class TIroSetteiForm : public QDialog {
    Q_OBJECT
public:
    TIroSetteiForm(vixo::EditorSession& session, QWidget* parent);

    static constexpr int kColourCount = 12;
    // Opens the colour dialog for colour button i (in the order of the buttons, which are
    // named ColourB0 .. ColourB11, each beside its edit ColourE0 .. ColourE11).
    void ColourButtonClick(int index);
    void LoadValues();

signals:
    // A colour of the settings changed; the background layer too when withBackground.
    void ColoursChanged(bool withBackground);
    void CentreLineHiddenChanged(bool hidden);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int& ColourSlot(int index);
    void PaintEdit(int index);

    vixo::EditorSession& session_;
    bool loading_ = false;
    std::array<QLineEdit*, kColourCount> colourEdits_{};
    QCheckBox* centreLineCB_ = nullptr;
    QCheckBox* inheritPictureCB_ = nullptr;
    QCheckBox* inheritSettingsCB_ = nullptr;
};
