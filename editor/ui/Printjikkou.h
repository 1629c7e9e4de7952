// TPrintJikkouForm, the "3D-print" dialog: the current document in a number of copies, or, in
// continuous mode, the documents marked in the print list, each in that number of copies.
#pragma once

#include <QStringList>

#include "EditorSession.h"
#include "TactilePrintDialog.h"

class TPrintJikkouForm : public TactilePrintDialog {
    Q_OBJECT
public:
    TPrintJikkouForm(vixo::EditorSession& session, QWidget* parent);

    // "3D-print(&8)": the open document.
    void ShowSingle();
    // "Execute to 3D-print": the files in list order.
    void ShowContinuous(const QStringList& paths);
    void PrintBClick();
    // Sheets handed to the printer by the last print; 0 when nothing was printed since shown.
    int PrintedSheets() const { return printedSheets_; }

private:
    void Prepare(bool continuous);

    vixo::EditorSession& session_;
    QLineEdit* fileMeiE_;
    QLineEdit* yousiSizeE_;
    bool continuous_ = false;
    QStringList paths_;
    int printedSheets_ = 0;
};
