/*
 * Adds an SVG export item to the File menu and handles it. The item is placed before the
 * exit-after-overwrite item, with a separator between them; if that item is absent, it goes at the
 * end. Choosing it asks for a target file, suggesting a name from the document, and confirms
 * before replacing an existing file. It then writes the session's page, labelled with the braille
 * reading.
 */
#include <QAction>
#include <QFileInfo>
#include <QMenuBar>

#include "Dialogs.h"
#include "DocumentExport.h"
#include "ExportMenu.h"
#include "Main.h"
#include "MenuTitled.h"

namespace vixo {

void AddExportMenu(TForm1& form) {
    QMenu* file = MenuTitled(form.menuBar(), QStringLiteral("  File(&1) "));
    if (!file) return;
    QAction* before = nullptr;
    // The loop keeps the last item whose text matches. With no match, before stays null and
    // insertAction appends the item at the end.
    for (QAction* action : file->actions()) {
        if (action->text() == QStringLiteral("Exit after overwrite save(&A)")) before = action;
    }
    auto* exportSvg = new QAction(QStringLiteral("Export as SVG…"), file);
    exportSvg->setObjectName(QStringLiteral("ExportSvgM"));
    file->insertAction(before, exportSvg);
    // A separator is added only when the item sits before the exit item.
    if (before) file->insertSeparator(before);
    QObject::connect(exportSvg, &QAction::triggered, &form, [&form] { ExportSvgMClick(form); });
}

void ExportSvgMClick(TForm1& form) {
    EditorSession& session = form.Session();
    const QString document = QString::fromStdString(session.DocumentPath());
    const QFileInfo current(document);
    QString folder = current.absolutePath();
    // A document that was never saved has an empty path, so the documents folder is used when it
    // is marked valid.
    if (document.isEmpty() && form.settings.folders.documentsValid == 1)
        folder = QString::fromStdString(form.settings.folders.documents);
    // Example: "/x/plan.v1.svxo" gives the complete base name "plan.v1", so the suggestion is
    // "plan.v1.svg".
    const QString name =
        document.isEmpty() ? QStringLiteral("page.svg") : current.completeBaseName() + ".svg";
    for (;;) {
        const QString chosen = AppDialogs().SaveFile(
            &form, QStringLiteral("Export as SVG"), folder, name,
            QStringLiteral("SVG drawing(*.svg)|*.svg|All files(*.*)|*.*"), QStringLiteral("svg"));
        if (chosen.isEmpty()) return;
        if (QFileInfo::exists(chosen)) {
            const int answer = AppDialogs().Message(
                &form, QStringLiteral("A file with the same name already exists. Overwrite?"),
                QStringLiteral("Attention"), Dialogs::Icon::Question,
                Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
            if (answer == Dialogs::Cancel) return;
            // No reopens the dialog with the first suggested folder and name, not the file just
            // refused.
            if (answer == Dialogs::No) continue;
        }
        SvgExportOptions options;
        // A saved document is titled by its file name, extension included; an unsaved one by the
        // chosen file's base name.
        options.title =
            (document.isEmpty() ? QFileInfo(chosen).completeBaseName() : current.fileName())
                .toStdString();
        options.labels = SvgLabelsOf(session.Page(), session.brailleReading);
        if (!WriteSvgExport(session.Page(), chosen.toStdString(), options))
            AppDialogs().Attention(&form, QStringLiteral("Failed to write the SVG file."));
        // One write attempt is made, whether it succeeds or fails; a failure is reported and not
        // retried.
        return;
    }
}

}  // namespace vixo
