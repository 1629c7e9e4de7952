/*
 * Builds the converter's version dialog: the shared version-window filler adds the title line, two
 * lines of text and an OK button named "OKB".
 */
#include "Kelmoversion.h"

#include "VersionWindow.h"

TKelmoVerForm::TKelmoVerForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KelmoVerForm"));
    vixo::FillVersionWindow(*this, QStringLiteral("Kelmo NQ　ver.1.00"),
                            {QStringLiteral("Pictures, drawings and characters into dots for "
                                            "Vixo NQ."),
                             QStringLiteral("Release : 2026-12")},
                            QStringLiteral("OK"), "OKB");
}
