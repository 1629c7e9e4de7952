#include "Testunit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "Framed.h"
#include "Kelmomain.h"
#include "Wait.h"

using namespace vixo;

TTestForm::TTestForm(TKelmoForm* owner) : QWidget(owner, Qt::Window), owner_(owner) {
    setWindowTitle(QStringLiteral("  Treat the binarized image"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Sensitivity"), this);
    IkitiCB = new QComboBox(this);
    IkitiCB->addItems({" 1", " 2", " 3", " 4", " 5", " 6", " 7"});
    IkitiCB->setCurrentIndex(3);
    auto button = [this](const QString& text) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    SpeedButton1 = button(QStringLiteral("Get off detached points"));
    SpeedButton2 = button(QStringLiteral("Contract width"));
    SpeedButton3 = button(QStringLiteral("Fatten width"));
    WakuCB = new QComboBox(this);
    WakuCB->addItems({"Line + Shape", "Line + Shape + Surface", "Line + Surface"});
    WakuCB->setCurrentIndex(owner->WakuCB->currentIndex());
    JikkouSB = button(QStringLiteral("Execute to convert"));
    row->addWidget(caption);
    row->addWidget(IkitiCB);
    row->addWidget(SpeedButton1);
    row->addWidget(SpeedButton2);
    row->addWidget(SpeedButton3);
    row->addWidget(new QLabel(QStringLiteral("Type"), this));
    row->addWidget(WakuCB);
    row->addWidget(JikkouSB);
    row->addStretch(1);
    layout->addLayout(row);

    Image1 = new QLabel;
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(Framed(Image1));
    layout->addWidget(ScrollBox1, 1);

    connect(IkitiCB, &QComboBox::currentIndexChanged, this, &TTestForm::IkitiCBChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TTestForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TTestForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TTestForm::SpeedButton3Click);
    connect(WakuCB, &QComboBox::currentIndexChanged, owner, &TKelmoForm::SetTypeSelector);
    connect(JikkouSB, &QToolButton::clicked, this, &TTestForm::JikkouSBClick);
}

void TTestForm::RefreshImage() {
    const BinaryImage& image = owner_->Analysis().TreatImage();
    Image1->setPixmap(QPixmap::fromImage(image.ToImage()));
    Image1->setFixedSize(image.Width(), image.Height());
}

void TTestForm::IkitiCBChange(int index) {
    if (index < 0 || !owner_->Analysis().HasSensitivityImages()) return;
    owner_->Analysis().SelectSensitivity(index);
    RefreshImage();
}

void TTestForm::SpeedButton1Click() {
    GetOffDetachedPoints(owner_->Analysis().TreatImage(), owner_->Wait);
    RefreshImage();
}

void TTestForm::SpeedButton2Click() {
    ContractWidth(owner_->Analysis().TreatImage(), owner_->Wait);
    RefreshImage();
}

void TTestForm::SpeedButton3Click() {
    FattenWidth(owner_->Analysis().TreatImage(), owner_->Wait);
    RefreshImage();
}

void TTestForm::JikkouSBClick() {
    if (!owner_->Analysis().HasSensitivityImages()) return;
    owner_->Analysis().RerunFromTreatImage(owner_->ReadSettings(), owner_->Wait);
    owner_->ConversionFinished();
}
