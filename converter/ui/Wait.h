// The wait window ("  Information"): one text and a progress bar, shown while a long
// operation runs. WaitProgress creates it for each operation and frees it at the end.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

#include "KelmoProgress.h"

class QLabel;
class QProgressBar;

class TWaitForm : public QDialog {
    Q_OBJECT
public:
    explicit TWaitForm(QWidget* parent = nullptr);
    void SetText(const QString& text);
    // Advances the bar by one step; it wraps round, as the steps are not counted in advance.
    void Step();

private:
    QLabel* label1_;
    QProgressBar* progressBar1_;
};

class WaitProgress : public vixo::KelmoProgress {
public:
    explicit WaitProgress(QWidget* owner) : owner_(owner) {}
    ~WaitProgress() override;
    void Begin(const char* text) override;
    void Step() override;
    void ProcessEvents() override;
    void End() override;
    // Texts shown so far.
    const QStringList& Shown() const { return shown_; }

private:
    QWidget* owner_;
    std::unique_ptr<TWaitForm> form_;
    QStringList shown_;
};
