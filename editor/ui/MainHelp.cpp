// TForm1: the Help menu and its windows (the manual, the hot keys, the braille handbook, the
// version) and the two documentation pages it opens in the desktop's viewer.
#include <QDir>
#include <QMenu>
#include <QUrl>

#include "HelpPages.h"
#include "Helpkeykinouhyou.h"
#include "Helpsystem.h"
#include "Helptenjibinran.h"
#include "Main.h"

using namespace vixo;

namespace {

// Brings a modeless window to the front.
void ShowInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void TForm1::BuildHelpMenu(QMenu& help) {
    helpSystemForm_ = new THelpSystemForm(this);
    helpKeyForm_ = new THelpKeyForm(this);
    helpTenjiForm_ = new THelpTenjiForm(this);
    help.setObjectName(QStringLiteral("HelpM"));
    auto item = [this, &help](const QString& text, const char* name, auto handler) {
        QAction* action = help.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item(QStringLiteral("How to use 'Vixo NQ'(&1)"), "HelpSystemM", [this] { HelpSystemMClick(); });
    item(QStringLiteral("Let's begin 'Vixo'(Web)(&2)"), "LetsBeginM",
         [this] { LetsBeginMClick(); });
    item(QStringLiteral("List of hot keys(&3)"), "HelpKeyM", [this] { HelpKeyMClick(); });
    item(QStringLiteral("Handbook of writing Brille(&4)"), "HelpTenjiM",
         [this] { HelpTenjiMClick(); });
    item(QStringLiteral("Version infomation(&5)"), "VersionM", [this] { VersionMClick(); });
    item(QStringLiteral("'Vixo-plus' home page(&6)"), "HomePageM", [this] { HomePageMClick(); });
}

void TForm1::HelpSystemMClick() { ShowInFront(helpSystemForm_); }
void TForm1::HelpKeyMClick() { ShowInFront(helpKeyForm_); }
void TForm1::HelpTenjiMClick() { ShowInFront(helpTenjiForm_); }

// The first steps of the manual, and the documentation's front page. Without the installed
// documentation the help window shows the same chapters.
void TForm1::LetsBeginMClick() {
    const QString folder = DocumentationFolder();
    if (folder.isEmpty() || !OpenWebPage(QUrl::fromLocalFile(
                                QDir(folder).filePath(QStringLiteral("vixo-nq-manual.md"))))) {
        helpSystemForm_->ShowChapter(QStringLiteral("Let's begin"));
    }
}

void TForm1::HomePageMClick() {
    const QString folder = DocumentationFolder();
    if (folder.isEmpty() ||
        !OpenWebPage(QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("README.md"))))) {
        ShowInFront(helpSystemForm_);
    }
}
