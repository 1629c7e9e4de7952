/*
 * Implements Dialogs with modal Qt dialogs run with exec(). Message maps the interface's bit-flag
 * buttons to QMessageBox standard buttons and back. The file dialogs convert the filter with
 * QtNameFilters and return the first selected path, or an empty string when nothing is chosen.
 * Folder, colour and printer choices use Qt's dialogs directly and turn their cancel results into
 * the interface's.
 */
#include "QtDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace vixo {

int QtDialogs::Message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                       int buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon == Icon::Warning       ? QMessageBox::Warning
                : icon == Icon::Question    ? QMessageBox::Question
                : icon == Icon::Information ? QMessageBox::Information
                                            : QMessageBox::NoIcon);
    QMessageBox::StandardButtons standard;
    // Each flag is tested on its own, so any combination works: Yes|No|Cancel (14) shows three
    // buttons.
    if (buttons & Ok) standard |= QMessageBox::Ok;
    if (buttons & Yes) standard |= QMessageBox::Yes;
    if (buttons & No) standard |= QMessageBox::No;
    if (buttons & Cancel) standard |= QMessageBox::Cancel;
    box.setStandardButtons(standard);
    // Escape is tied to Cancel when it is offered, otherwise to No. With Ok alone, Qt's own escape
    // handling applies.
    if (buttons & Cancel) {
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons & No) {
        box.setEscapeButton(QMessageBox::No);
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Yes;
        case QMessageBox::No:
            return No;
        case QMessageBox::Ok:
            return Ok;
        case QMessageBox::Cancel:
            return Cancel;
        // Any other exec result, such as closing a box with no escape button, falls back in the
        // order Cancel, No, Ok among the offered buttons.
        default:
            return (buttons & Cancel) ? Cancel : (buttons & No) ? No : Ok;
    }
}

QString QtDialogs::OpenFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& fileName, const QString& filter) {
    QFileDialog dialog(parent, title, folder, QtNameFilters(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A proposed name that is no file ("Now open to thumbnaile ...") can be confirmed as it
    // stands: the callers then show the folder's thumbnails.
    const bool proposesName =
        !fileName.isEmpty() && !QFileInfo(QDir(folder).filePath(fileName)).isFile();
    // Only a proposed name that is not an existing file allows any name. An empty name, or one
    // naming an existing file, requires an existing file.
    dialog.setFileMode(proposesName ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    // A rejected dialog and an accepted one with no selection both give an empty string, the
    // interface's cancel result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString QtDialogs::SaveFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& fileName, const QString& filter,
                            const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, folder, QtNameFilters(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The programs ask the overwrite question themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Qt appends the suffix only to a name typed without one; an empty suffix adds nothing.
    dialog.setDefaultSuffix(defaultSuffix);
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString QtDialogs::ChooseFolder(QWidget* parent, const QString& title, const QString& folder) {
    // Qt returns an empty string when this dialog is cancelled, matching the file dialogs.
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

std::optional<QColor> QtDialogs::ChooseColour(QWidget* parent, const QColor& initial,
                                              const QString& title) {
    QColor colour = QColorDialog::getColor(initial, parent, title);
    // Qt returns an invalid colour on cancel, and that becomes nullopt.
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

bool QtDialogs::SetupPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // The dialog writes the chosen settings into printer in place; the return value only reports
    // whether the user confirmed.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vixo
