#include "Wait.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TWaitForm::TWaitForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("  Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 20);
    ProgressBar1->setTextVisible(false);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(360);
}

WaitProgress::~WaitProgress() { End(); }

void WaitProgress::Begin(const char* text) {
    form_ = std::make_unique<TWaitForm>(owner_);
    form_->Label1->setText(QString::fromUtf8(text));
    shown << QString::fromUtf8(text);
    form_->show();
    QApplication::processEvents();
}

void WaitProgress::Step() {
    if (!form_) return;
    QProgressBar* bar = form_->ProgressBar1;
    // The bar wraps round: the steps are not counted in advance.
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
}

void WaitProgress::ProcessEvents() {
    if (form_) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitProgress::End() {
    if (!form_) return;
    form_->close();
    form_.reset();
}
