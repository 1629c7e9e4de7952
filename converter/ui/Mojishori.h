// TMojiShoriForm, "  Convert a character design into a figure of dots": the binarized design
// of the last character conversion, corrected with the mouse (left draws, right erases),
// thinned, restored, and converted again.
#pragma once

#include <QImage>
#include <QWidget>

#include "KelmoSettings.h"

class QComboBox;
class QScrollArea;
class QToolButton;
class RasterView;

namespace vixo {
class KelmoProgress;
}

class TMojiShoriForm : public QWidget {
    Q_OBJECT
public:
    TMojiShoriForm(vixo::KelmoProgress& progress, QWidget* owner);

    // The rendering and area of the conversion, and the binarized design to show.
    void SetDesign(const QImage& rendering, const vixo::KelmoArea& area, const QImage& design);
    const QImage& Design() const { return image2_; }
    // The owner's type shown here, without signalling back.
    void SetType(int index);

    void MojiSBClick();
    void SpeedButton5Click();
    void JikkouSBClick();
    void Image2MouseDown(int x, int y, Qt::MouseButton button);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp();

signals:
    void TypeChosen(int index);
    // "Execute to convert": the design as it stands goes through the conversion again.
    void ConvertRequested(const QImage& design);

private:
    void Correct(int x, int y);

    vixo::KelmoProgress& progress_;
    QToolButton* mojiSB_;
    QToolButton* speedButton5_;
    QComboBox* wakuCB_;
    QToolButton* jikkouSB_;
    QScrollArea* scrollBox1_;
    RasterView* view_;
    QImage rendering_;
    vixo::KelmoArea area_;
    QImage image2_;
    int correcting_ = 0;  // 0 none, 1 drawing black, 2 erasing
};
