// TForm1: "New from a sample…", a new document that starts as a copy of one of the sample pages
// shipped with the program (axes, a number line, a clock face, ...). The sample itself is
// never the document: saving names or writes a new file.
#include "Dialogs.h"
#include "Main.h"
#include "Paths.h"

using namespace vixo;

void TForm1::SampleNewMClick() {
    if (!AskSaveQuestion()) return;
    const QString folder = QString::fromStdString(SamplePagesFolder());
    if (folder.isEmpty()) {
        AppDialogs().Attention(this, QStringLiteral("No sample pages were found beside the "
                                                    "program (share/vixo-nq/examples/pages)."));
        return;
    }
    const QString chosen =
        AppDialogs().OpenFile(this, QStringLiteral("New from a sample"), folder, QString(),
                              QStringLiteral("sVXO-file(*.svxo)|*.svxo"));
    if (chosen.isEmpty()) return;
    if (!session_->NewDocumentFrom(chosen.toStdString())) {
        AppDialogs().Attention(this, QStringLiteral("Failed to open the sVXO-file."));
        return;
    }
    RelayoutWholePage();
}
