// "  Treat the binarized image": the binarized area at a chosen sensitivity, with speck
// removal, thinning and thickening, and a re-run of the conversion from it. It works on the
// owner's analysis and tells the owner of a type choice and of a re-run through signals.
#pragma once

#include <QWidget>

namespace vixo {
class KelmoAnalysis;
class KelmoProgress;
}  // namespace vixo

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

class TTestForm : public QWidget {
    Q_OBJECT
public:
    TTestForm(vixo::KelmoAnalysis& analysis, vixo::KelmoProgress& progress, QWidget* owner);

    void IkitiCBChange(int index);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void JikkouSBClick();
    // Shows the treat image of the analysis.
    void RefreshImage();
    // The owner's type and sensitivity shown here, without signalling back.
    void SetType(int index);
    void SetSensitivity(int index);

signals:
    // The type selector here was changed to index.
    void TypeChosen(int index);
    // "Execute to convert": the treat image is to go through the conversion again.
    void ConvertRequested();

private:
    vixo::KelmoAnalysis& analysis_;
    vixo::KelmoProgress& progress_;
    QComboBox* ikitiCB_;
    QToolButton* speedButton1_;
    QToolButton* speedButton2_;
    QToolButton* speedButton3_;
    QComboBox* wakuCB_;
    QToolButton* jikkouSB_;
    QScrollArea* scrollBox1_;
    QLabel* image1_;
};
