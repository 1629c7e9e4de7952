/*
 * The version dialog, filled in by FillVersionWindow; any key closes it with accept.
 */
#include "Version.h"

#include "VersionWindow.h"

TVersionForm::TVersionForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VersionForm"));
    vixo::FillVersionWindow(*this, QStringLiteral("Vixo NQ　ver.1.02"),
                            {QStringLiteral("Release : 2026-12")}, QStringLiteral("Close"),
                            "CloseB");
}

// QDialog's key handling is never reached, so every key, Esc included, ends the dialog as
// accepted.
void TVersionForm::keyPressEvent(QKeyEvent* event) {
    // Any key closes the window.
    (void)event;
    accept();
}
