// TForm1: the Help menu and its windows (the manual, the hot keys, the braille handbook, the
// version); the first steps and the front page open in the manual's window.
#include <QMenu>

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

THelpSystemForm* TForm1::HelpSystemForm() {
    if (!helpSystemForm_) helpSystemForm_ = new THelpSystemForm(this);
    return helpSystemForm_;
}

THelpKeyForm* TForm1::HelpKeyForm() {
    if (!helpKeyForm_) helpKeyForm_ = new THelpKeyForm(this);
    return helpKeyForm_;
}

THelpTenjiForm* TForm1::HelpTenjiForm() {
    if (!helpTenjiForm_) helpTenjiForm_ = new THelpTenjiForm(this);
    return helpTenjiForm_;
}

void TForm1::HelpSystemMClick() { ShowInFront(HelpSystemForm()); }
void TForm1::HelpKeyMClick() { ShowInFront(HelpKeyForm()); }
void TForm1::HelpTenjiMClick() { ShowInFront(HelpTenjiForm()); }

// The first steps of the manual, and the manual's front page, both in the help window: a
// desktop handler for a Markdown file may show nothing at all.
void TForm1::LetsBeginMClick() { HelpSystemForm()->ShowChapter(QStringLiteral("Let's begin")); }

void TForm1::HomePageMClick() { HelpSystemForm()->ShowStart(); }
