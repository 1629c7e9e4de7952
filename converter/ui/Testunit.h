// "  Treat the binarized image": the binarized area at a chosen sensitivity, with speck
// removal, thinning and thickening, and a re-run of the conversion from it.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TKelmoForm;

class TTestForm : public QWidget {
    Q_OBJECT
public:
    explicit TTestForm(TKelmoForm* owner);

    void IkitiCBChange(int index);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void JikkouSBClick();
    // Shows the treat image of the analysis.
    void RefreshImage();

    QComboBox* IkitiCB;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QComboBox* WakuCB;
    QToolButton* JikkouSB;
    QScrollArea* ScrollBox1;
    QLabel* Image1;

private:
    TKelmoForm* owner_;
};
