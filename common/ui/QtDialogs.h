// The real dialogs: QMessageBox, QFileDialog, QColorDialog and QPrintDialog.
#pragma once

#include "Dialogs.h"

namespace vixo {

// The implementation AppDialogs creates when none is installed. Each method shows a modal dialog
// and blocks until the user answers or cancels.
class QtDialogs : public Dialogs {
public:
    // Returns a single button value, never an or'ed combination, even though buttons may hold
    // several flags.
    int Message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                int buttons) override;
    QString OpenFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& fileName, const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& fileName, const QString& filter,
                     const QString& defaultSuffix) override;
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& folder) override;
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial,
                                       const QString& title) override;
    bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace vixo
