/*
 * The wait window and the progress object that drives it. WaitProgress::Begin makes a new
 * TWaitForm with the text, shows it and lets Qt paint. Step advances the bar, ProcessEvents keeps
 * the window updated while leaving out user input, and End closes and frees it. Step,
 * ProcessEvents and End do nothing while no form exists.
 */
#include "Wait.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "Named.h"

TWaitForm::TWaitForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WaitForm"));
    setWindowTitle(QStringLiteral("  Information"));
    // Title only, without a close button, so the window cannot be closed by hand during an
    // operation.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    label1_ = Named(new QLabel(this), "Label1");
    progressBar1_ = Named(new QProgressBar(this), "ProgressBar1");
    progressBar1_->setRange(0, 20);
    progressBar1_->setTextVisible(false);
    layout->addWidget(label1_);
    layout->addWidget(progressBar1_);
    setMinimumWidth(360);
}

void TWaitForm::SetText(const QString& text) { label1_->setText(text); }

void TWaitForm::Step() {
    const int value = progressBar1_->value();
    // The bar runs 0..20, and the step after 20 goes back to 0.
    progressBar1_->setValue(value >= progressBar1_->maximum() ? 0 : value + 1);
}

// A window still open is closed with its owner.
WaitProgress::~WaitProgress() { End(); }

void WaitProgress::Begin(const char* text) {
    // A second Begin without End replaces the form, and the unique_ptr destroys the old one.
    form_ = std::make_unique<TWaitForm>(owner_);
    form_->SetText(QString::fromUtf8(text));
    shown_ << QString::fromUtf8(text);
    form_->show();
    QApplication::processEvents();
}

void WaitProgress::Step() {
    if (form_) form_->Step();
}

void WaitProgress::ProcessEvents() {
    if (form_) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitProgress::End() {
    if (!form_) return;
    form_->close();
    form_.reset();
}
