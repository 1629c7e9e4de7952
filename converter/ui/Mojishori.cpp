/*
 * A side window where the binarized character design is corrected by hand and converted again.
 * SetDesign keeps the rendering and area so that Undo can rebuild the design from them. The mouse
 * handlers share correcting_ as the pen state across press, move and release. Thin works on
 * image2_ in place with the owner's progress, and Execute hands image2_ to the owner through a
 * signal. The type box only mirrors the owner's type: SetType changes it silently, and a user's
 * change goes out as TypeChosen.
 */
#include "Mojishori.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QToolButton>

#include "CharacterDesign.h"
#include "KelmoProgress.h"
#include "Named.h"
#include "RasterView.h"
#include "ToolRow.h"

using namespace vixo;

TMojiShoriForm::TMojiShoriForm(KelmoProgress& progress, QWidget* owner)
    : QWidget(owner, Qt::Window), progress_(progress) {
    setObjectName(QStringLiteral("MojiShoriForm"));
    setWindowTitle(QStringLiteral("  Convert a character design into a figure of dots"));
    ToolRow row(*this);
    mojiSB_ =
        row.Button(QStringLiteral("Undo"), QStringLiteral("Undo the character design"), "MojiSB");
    speedButton5_ = row.Button(QStringLiteral("Thin"), QStringLiteral("Thin the character design"),
                               "SpeedButton5");
    row.Caption(QStringLiteral("Type"));
    wakuCB_ = Named(new QComboBox(this), "WakuCB");
    wakuCB_->addItems({"Line + Shape", "Line + Shape + Surface", "Line + Surface"});
    row.Add(wakuCB_);
    jikkouSB_ =
        row.Button(QStringLiteral("Execute"), QStringLiteral("Execute to convert"), "JikkouSB");
    view_ = Named(new RasterView, "Image2");
    scrollBox1_ = row.Finish(view_);

    connect(mojiSB_, &QToolButton::clicked, this, &TMojiShoriForm::MojiSBClick);
    connect(speedButton5_, &QToolButton::clicked, this, &TMojiShoriForm::SpeedButton5Click);
    connect(jikkouSB_, &QToolButton::clicked, this, &TMojiShoriForm::JikkouSBClick);
    connect(wakuCB_, &QComboBox::currentIndexChanged, this, &TMojiShoriForm::TypeChosen);
    connect(view_, &RasterView::MouseDown, this, &TMojiShoriForm::Image2MouseDown);
    connect(view_, &RasterView::MouseMove, this, &TMojiShoriForm::Image2MouseMove);
    connect(view_, &RasterView::MouseUp, this, &TMojiShoriForm::Image2MouseUp);
}

void TMojiShoriForm::SetDesign(const QImage& rendering, const KelmoArea& area,
                               const QImage& design) {
    rendering_ = rendering;
    area_ = area;
    // Stored as 32-bit RGB so that setPixel can write the opaque black and white values Correct
    // uses. A new design also ends any stroke.
    image2_ = design.convertToFormat(QImage::Format_RGB32);
    correcting_ = 0;
    view_->SetImage(image2_);
}

void TMojiShoriForm::SetType(int index) {
    // The blocker keeps currentIndexChanged, and so TypeChosen, from reaching the owner again.
    if (wakuCB_->currentIndex() == index) return;
    const QSignalBlocker block(wakuCB_);
    wakuCB_->setCurrentIndex(index);
}

void TMojiShoriForm::MojiSBClick() {
    // Nothing can be restored before SetDesign. Otherwise the design is rebuilt from the stored
    // rendering and area, which drops all corrections and thinning.
    if (rendering_.isNull()) return;
    image2_ = CharacterWindowImage(rendering_, area_);
    view_->SetImage(image2_);
}

void TMojiShoriForm::SpeedButton5Click() {
    if (image2_.isNull()) return;
    // Disabled while the thinning runs, so it cannot be started a second time meanwhile.
    speedButton5_->setEnabled(false);
    ThinCharacterDesign(image2_, &progress_);
    speedButton5_->setEnabled(true);
    // Thinning replaces the pixels, so any stroke in progress ends.
    correcting_ = 0;
    view_->SetImage(image2_);
}

void TMojiShoriForm::JikkouSBClick() {
    // With no design yet, nothing is sent.
    if (!image2_.isNull()) emit ConvertRequested(image2_);
}

void TMojiShoriForm::Correct(int x, int y) {
    const int w = image2_.width();
    const int h = image2_.height();
    // The left pen sets one black pixel, and skips points outside the image, such as a drag past
    // the edge.
    if (correcting_ == 1) {
        if (image2_.valid(x, y)) image2_.setPixel(x, y, 0xFF000000);
    } else if (correcting_ == 2) {
        // The 3 x 3 block around the pointer, away from the edge.
        if (x <= 0 || y <= 0 || x >= w - 1 || y >= h - 1) return;
        // Reached only when 1 <= x <= w-2 and 1 <= y <= h-2. In a 100-wide image, x = 99 is
        // refused.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) image2_.setPixel(x + dx, y + dy, 0xFFFFFFFF);
        }
    }
    // Also repaints on a move with no stroke (correcting_ 0), which changes nothing.
    view_->SetImage(image2_);
}

void TMojiShoriForm::Image2MouseDown(int x, int y, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        correcting_ = 1;
    } else if (button == Qt::RightButton) {
        // The eraser starts only where a whole 3 x 3 block fits, the same test Correct makes.
        // Otherwise correcting_ keeps its value and nothing is painted.
        if (x <= 0 || y <= 0 || x >= image2_.width() - 1 || y >= image2_.height() - 1) return;
        correcting_ = 2;
    } else {
        return;
    }
    Correct(x, y);
}

void TMojiShoriForm::Image2MouseMove(int x, int y) { Correct(x, y); }

// Release ends the stroke, so later moves paint nothing.
void TMojiShoriForm::Image2MouseUp() { correcting_ = 0; }
