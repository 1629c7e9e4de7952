#include "Testunit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "Framed.h"
#include "KelmoAnalysis.h"
#include "Named.h"

using namespace vixo;

TTestForm::TTestForm(KelmoAnalysis& analysis, KelmoProgress& progress, QWidget* owner)
    : QWidget(owner, Qt::Window), analysis_(analysis), progress_(progress) {
    setObjectName(QStringLiteral("TestForm"));
    setWindowTitle(QStringLiteral("  Treat the binarized image"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Sensitivity"), this);
    ikitiCB_ = Named(new QComboBox(this), "IkitiCB");
    ikitiCB_->addItems({" 1", " 2", " 3", " 4", " 5", " 6", " 7"});
    ikitiCB_->setCurrentIndex(3);
    auto button = [this](const QString& text, const char* name) {
        auto* b = Named(new QToolButton(this), name);
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    speedButton1_ = button(QStringLiteral("Get off detached points"), "SpeedButton1");
    speedButton2_ = button(QStringLiteral("Contract width"), "SpeedButton2");
    speedButton3_ = button(QStringLiteral("Fatten width"), "SpeedButton3");
    wakuCB_ = Named(new QComboBox(this), "WakuCB");
    wakuCB_->addItems({"Line + Shape", "Line + Shape + Surface", "Line + Surface"});
    jikkouSB_ = button(QStringLiteral("Execute to convert"), "JikkouSB");
    row->addWidget(caption);
    row->addWidget(ikitiCB_);
    row->addWidget(speedButton1_);
    row->addWidget(speedButton2_);
    row->addWidget(speedButton3_);
    row->addWidget(new QLabel(QStringLiteral("Type"), this));
    row->addWidget(wakuCB_);
    row->addWidget(jikkouSB_);
    row->addStretch(1);
    layout->addLayout(row);

    image1_ = Named(new QLabel, "Image1");
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox1_ = Named(FramedScrollBox(image1_, this), "ScrollBox1");
    layout->addWidget(scrollBox1_, 1);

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

void TTestForm::SetSensitivity(int index) {
    QSignalBlocker block(ikitiCB_);
    ikitiCB_->setCurrentIndex(index);
}

void TTestForm::RefreshImage() {
    const BinaryImage& image = analysis_.TreatImage();
    image1_->setPixmap(QPixmap::fromImage(image.ToImage()));
    image1_->setFixedSize(image.Width(), image.Height());
}

void TTestForm::IkitiCBChange(int index) {
    if (index < 0 || !analysis_.HasSensitivityImages()) return;
    analysis_.SelectSensitivity(index);
    RefreshImage();
}

void TTestForm::SpeedButton1Click() {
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
    if (analysis_.HasSensitivityImages()) emit ConvertRequested();
}
