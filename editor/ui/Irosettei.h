// TIroSetteiForm, "Settings about the screen": one colour dialog per colour of the view, and
// the centre line and background inheritance switches. Changes apply at once.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TForm1;

class TIroSetteiForm : public QDialog {
    Q_OBJECT
public:
    explicit TIroSetteiForm(TForm1& form);

    static constexpr int kColourCount = 12;
    // Opens the colour dialog for colour button i (in the order of the buttons).
    void ColourButtonClick(int index);
    void LoadValues();

    std::array<QPushButton*, kColourCount> colourButtons{};
    std::array<QLineEdit*, kColourCount> colourEdits{};
    QCheckBox* centreLineCB = nullptr;
    QCheckBox* inheritPictureCB = nullptr;
    QCheckBox* inheritSettingsCB = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int& ColourSlot(int index);
    void PaintEdit(int index);

    TForm1& form_;
    bool loading_ = false;
};
