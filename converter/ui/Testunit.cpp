/*
 * A side window for treating the binarized area before a re-conversion. It holds references to the
 * owner's analysis and progress. Each button changes the analysis's treat image in place, then
 * RefreshImage shows it again. The sensitivity box picks among the analysis's sensitivity images,
 * and Execute asks the owner for a re-run by signal. Type and sensitivity set by the owner go in
 * behind a QSignalBlocker, so only user choices are passed on.
 */
#include "Testunit.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include "KelmoAnalysis.h"
#include "Named.h"
#include "ToolRow.h"

using namespace vixo;

TTestForm::TTestForm(KelmoAnalysis& analysis, KelmoProgress& progress, QWidget* owner)
    : QWidget(owner, Qt::Window), analysis_(analysis), progress_(progress) {
    setObjectName(QStringLiteral("TestForm"));
    setWindowTitle(QStringLiteral("  Treat the binarized image"));
    ToolRow row(*this);
    row.Caption(QStringLiteral("Sensitivity"));
    ikitiCB_ = Named(new QComboBox(this), "IkitiCB");
    ikitiCB_->addItems({" 1", " 2", " 3", " 4", " 5", " 6", " 7"});
    // Index 3, shown as " 4", is set before the signal is connected, so it starts no
    // IkitiCBChange.
    ikitiCB_->setCurrentIndex(3);
    row.Add(ikitiCB_);
    speedButton1_ =
        row.Button(QStringLiteral("Get off detached points"), QString(), "SpeedButton1");
    speedButton2_ = row.Button(QStringLiteral("Contract width"), QString(), "SpeedButton2");
    speedButton3_ = row.Button(QStringLiteral("Fatten width"), QString(), "SpeedButton3");
    row.Caption(QStringLiteral("Type"));
    wakuCB_ = Named(new QComboBox(this), "WakuCB");
    wakuCB_->addItems({"Line + Shape", "Line + Shape + Surface", "Line + Surface"});
    row.Add(wakuCB_);
    jikkouSB_ = row.Button(QStringLiteral("Execute to convert"), QString(), "JikkouSB");
    image1_ = Named(new QLabel, "Image1");
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox1_ = row.Finish(image1_);

    connect(ikitiCB_, &QComboBox::currentIndexChanged, this, &TTestForm::IkitiCBChange);
    connect(speedButton1_, &QToolButton::clicked, this, &TTestForm::SpeedButton1Click);
    connect(speedButton2_, &QToolButton::clicked, this, &TTestForm::SpeedButton2Click);
    connect(speedButton3_, &QToolButton::clicked, this, &TTestForm::SpeedButton3Click);
    connect(wakuCB_, &QComboBox::currentIndexChanged, this, &TTestForm::TypeChosen);
    connect(jikkouSB_, &QToolButton::clicked, this, &TTestForm::JikkouSBClick);
}

void TTestForm::SetType(int index) {
    if (wakuCB_->currentIndex() == index) return;
    QSignalBlocker block(wakuCB_);
    wakuCB_->setCurrentIndex(index);
}

// Unlike SetType, there is no equality check; the blocker alone keeps IkitiCBChange from selecting
// a treat image.
void TTestForm::SetSensitivity(int index) {
    QSignalBlocker block(ikitiCB_);
    ikitiCB_->setCurrentIndex(index);
}

void TTestForm::RefreshImage() {
    const BinaryImage& image = analysis_.TreatImage();
    image1_->setPixmap(QPixmap::fromImage(image.ToImage()));
    // Fixed to the image size so that its scroll box can scroll over the whole image.
    image1_->setFixedSize(image.Width(), image.Height());
}

void TTestForm::IkitiCBChange(int index) {
    // -1 comes from an emptied box. Without sensitivity images there is nothing to select.
    if (index < 0 || !analysis_.HasSensitivityImages()) return;
    analysis_.SelectSensitivity(index);
    RefreshImage();
}

void TTestForm::SpeedButton1Click() {
    // Runs whether or not sensitivity images exist, and the result is shown at once.
    GetOffDetachedPoints(analysis_.TreatImage(), &progress_);
    RefreshImage();
}

void TTestForm::SpeedButton2Click() {
    ContractWidth(analysis_.TreatImage(), &progress_);
    RefreshImage();
}

void TTestForm::SpeedButton3Click() {
    FattenWidth(analysis_.TreatImage(), &progress_);
    RefreshImage();
}

void TTestForm::JikkouSBClick() {
    // A re-run needs the sensitivity images; otherwise the click is ignored.
    if (analysis_.HasSensitivityImages()) emit ConvertRequested();
}
