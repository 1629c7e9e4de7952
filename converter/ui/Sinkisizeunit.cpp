/*
 * A dialog that asks for the height and width of a new drawing. Each spin box is bounded below by
 * the drawing pad's minimum side and above by the paper extent. SetPaper sets both the bounds and
 * the values, so a paper change resets the size to the whole paper. OK accepts, and DrawingWidth
 * and DrawingHeight give the result.
 */
#include "Sinkisizeunit.h"

#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "DrawingPad.h"
#include "KelmoSettings.h"
#include "Named.h"
#include "WindowPlacement.h"

TSinkiSizeForm::TSinkiSizeForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SinkiSizeForm"));
    setWindowTitle(QStringLiteral("  Size of the drawing"));
    auto* layout = new QFormLayout(this);
    tateUD_ = Named(new QSpinBox(this), "TateUD");
    yokoUD_ = Named(new QSpinBox(this), "YokoUD");
    for (QSpinBox* box : {tateUD_, yokoUD_}) box->setMinimum(vixo::DrawingPad::kMinSide);
    layout->addRow(QStringLiteral("Height :"), tateUD_);
    layout->addRow(QStringLiteral("Width :"), yokoUD_);
    auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), "OKB");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addRow(ok);
    // Starts at the converter's A4 extent until a later SetPaper replaces it.
    SetPaper(vixo::kConverterA4Width, vixo::kConverterA4Height);
    // Room for the title in window managers with wide title fonts.
    setMinimumWidth(300);
    vixo::FixSizeWithTitle(this);
}

void TSinkiSizeForm::SetPaper(int width, int height) {
    // The maximum is set before the value so that QSpinBox does not clamp the new value to the old
    // maximum.
    tateUD_->setMaximum(height);
    tateUD_->setValue(height);
    yokoUD_->setMaximum(width);
    yokoUD_->setValue(width);
}

int TSinkiSizeForm::DrawingWidth() const { return yokoUD_->value(); }
int TSinkiSizeForm::DrawingHeight() const { return tateUD_->value(); }
