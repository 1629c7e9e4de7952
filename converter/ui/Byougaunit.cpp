/*
 * Builds the drawing pad's window and passes its buttons and mouse events to a DrawingPad,
 * repainting the view from the pad's drawing after each change. New asks the size dialog for the
 * drawing's extent. Execute and Undo stay disabled until a drawing is made, and again after the
 * window closes. Closing also closes the pad and emits Closed, so the main window can update its
 * commands.
 */
#include "Byougaunit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "KelmoAreaSelector.h"
#include "Named.h"
#include "RasterView.h"
#include "Sinkisizeunit.h"
#include "ToolRow.h"

using namespace vixo;

TByougaForm::TByougaForm(QWidget* owner)
    : QWidget(owner, Qt::Window), paperWidth_(kConverterA4Width), paperHeight_(kConverterA4Height) {
    setObjectName(QStringLiteral("ByougaForm"));
    setWindowTitle(QStringLiteral("  Make a drawing"));
    sizeForm_ = new TSinkiSizeForm(this);
    ToolRow row(*this);
    sinkiSB_ = row.Button(QStringLiteral("New"), QStringLiteral("New drawing"), "SinkiSB");
    row.Caption(QStringLiteral("Drawing mode"));
    modeCB_ = Named(new QComboBox(this), "ModeCB");
    modeCB_->addItems({QStringLiteral("Freehand"), QStringLiteral("Line"),
                       QStringLiteral("Rectangle"), QStringLiteral("Ellipse"),
                       QStringLiteral("Paint")});
    row.Add(modeCB_);
    row.Caption(QStringLiteral("Width"));
    futosaUD_ = Named(new QSpinBox(this), "FutosaUD");
    futosaUD_->setRange(1, 10);
    futosaUD_->setValue(2);
    row.Add(futosaUD_);
    unDoSB_ = row.Button(QStringLiteral("UnDo"), QStringLiteral("UnDo"), "UnDoSB");
    jikkouSB_ =
        row.Button(QStringLiteral("Execute"), QString::fromLatin1(kStatusDrawing), "JikkouSB");
    image1_ = Named(new RasterView, "Image1");
    scrollBox1_ = row.Finish(image1_);
    EnableCommands(false);
    resize(520, 420);

    connect(sinkiSB_, &QToolButton::clicked, this, &TByougaForm::SinkiSBClick);
    connect(modeCB_, &QComboBox::currentIndexChanged, this, &TByougaForm::ModeCBChange);
    connect(futosaUD_, &QSpinBox::valueChanged, this, &TByougaForm::FutosaUDChange);
    connect(unDoSB_, &QToolButton::clicked, this, &TByougaForm::UnDoSBClick);
    connect(jikkouSB_, &QToolButton::clicked, this, &TByougaForm::JikkouSBClick);
    connect(image1_, &RasterView::MouseDown, this, &TByougaForm::Image1MouseDown);
    connect(image1_, &RasterView::MouseMove, this, &TByougaForm::Image1MouseMove);
    connect(image1_, &RasterView::MouseUp, this, &TByougaForm::Image1MouseUp);
}

void TByougaForm::SetPaper(int width, int height) {
    paperWidth_ = width;
    paperHeight_ = height;
}

void TByougaForm::EnableCommands(bool enabled) {
    jikkouSB_->setEnabled(enabled);
    unDoSB_->setEnabled(enabled);
}

void TByougaForm::ShowDrawing() { image1_->SetImage(pad_.Drawing()); }

void TByougaForm::SinkiSBClick() {
    sizeForm_->SetPaper(paperWidth_, paperHeight_);
    // Esc or the close button: the drawing stays as it is.
    if (sizeForm_->exec() != QDialog::Accepted) return;
    // The pen width goes to the pad after New, so the new drawing starts with the width the spin
    // box shows.
    pad_.New(sizeForm_->DrawingWidth(), sizeForm_->DrawingHeight());
    pad_.SetPenWidth(futosaUD_->value());
    {
        // Blocked so that setting Freehand in the box does not call ModeCBChange.
        const QSignalBlocker block(modeCB_);
        modeCB_->setCurrentIndex(0);
    }
    EnableCommands(true);
    ShowDrawing();
}

void TByougaForm::ModeCBChange(int index) {
    // currentIndexChanged gives -1 when the box has no current item; the clamp keeps the cast
    // inside the five modes.
    pad_.SetMode(static_cast<PadMode>(std::clamp(index, 0, 4)));
}

void TByougaForm::FutosaUDChange(int width) { pad_.SetPenWidth(width); }

void TByougaForm::UnDoSBClick() {
    pad_.Undo();
    ShowDrawing();
}

void TByougaForm::JikkouSBClick() {
    if (pad_.Exists()) emit ExecuteRequested(pad_.Drawing());
}

void TByougaForm::Image1MouseDown(int x, int y, Qt::MouseButton button) {
    // Other buttons are ignored; the pad is only told whether the left button was pressed.
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    pad_.MouseDown(x, y, button == Qt::LeftButton);
    ShowDrawing();
}

void TByougaForm::Image1MouseMove(int x, int y) {
    pad_.MouseMove(x, y);
    ShowDrawing();
}

void TByougaForm::Image1MouseUp() { pad_.MouseUp(); }

void TByougaForm::closeEvent(QCloseEvent* event) {
    // The view drops the picture and the commands are disabled before Closed is emitted, so the
    // main window's handler sees the pad already closed.
    pad_.Close();
    image1_->SetImage(QImage());
    EnableCommands(false);
    emit Closed();
    event->accept();
}
