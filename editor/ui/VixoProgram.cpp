// Vixo_NQ: the tactile-graphics editor.
#include <QApplication>
#include <exception>
#include <future>

#include "Dialogs.h"
#include "FontConfigurationLoader.h"
#include "Main.h"
#include "ProgramIcon.h"
#include "ProgramInformation.h"
#include "ProgramStyle.h"

int main(int argc, char** argv) {
    const int answered = vixo::AnswerInformationOptions(
        argc, argv,
        {"Vixo_NQ", "Vixo NQ", "ver.1.02", "[DOCUMENT]",
         "The tactile-graphics editor: draws pages of raised dots in four sizes (S, M, L, LL)\n"
         "and hidden marks, with braille, for blind readers, and prints them on a tactile\n"
         "printer. DOCUMENT (a .svxo or .vxo dot file) is opened at start; a .stzk mark set\n"
         "is opened in the mark editor.\n"
         "\n"
         "Settings are kept in $XDG_CONFIG_HOME/VixoNQ, undo snapshots in\n"
         "$XDG_STATE_HOME/VixoNQ and the clipboard file in $XDG_DATA_HOME/VixoNQ;\n"
         "VIXO_NQ_HOME, when set, names one folder for all of them."});
    if (answered >= 0) return answered;
    QApplication::setApplicationName(QStringLiteral("Vixo_NQ"));
    QApplication::setApplicationVersion(QStringLiteral("1.02"));
    // The system's font configuration and the list of fonts are read while the program starts,
    // in a thread of its own; the session is made there first (the stored settings are read
    // and the undo folder is claimed, which waits for the disk). One thread beside the start:
    // two made the toolkit's own start a third slower on two cores.
    // The icon's pictures are read there too, once the fonts are done: the window needs them
    // only when it is shown.
    std::packaged_task<std::unique_ptr<vixo::EditorSession>()> newSession(&TForm1::NewSession);
    std::future<std::unique_ptr<vixo::EditorSession>> session = newSession.get_future();
    vixo::ProgramIcon icon(QStringLiteral("vixo-nq"));
    vixo::FontConfigurationLoader fonts([&newSession] { newSession(); }, [&icon] { icon.Read(); });
    QApplication app(argc, argv);
    const vixo::FontConfigurationLoader::Listing fontList = fonts.ToolkitStarted();
    // The window belongs to its menu entry, on X11 (its class) and on Wayland (its id).
    QGuiApplication::setDesktopFileName(QStringLiteral("vixo-nq"));
    vixo::InstallProgramStyle();
    try {
        TForm1 form(session.get(), QApplication::arguments().mid(1));
        QApplication::setWindowIcon(icon.Icon());
        form.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // The user sees what stopped the program; it then ends normally.
        vixo::AppDialogs().Message(nullptr, QString::fromLocal8Bit(error.what()),
                                   QStringLiteral("Vixo NQ"), vixo::Dialogs::Icon::Warning,
                                   vixo::Dialogs::Ok);
        return 0;
    }
}
