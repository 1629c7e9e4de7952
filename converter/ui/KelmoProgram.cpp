// Kelmo_NQ: the image-to-dots converter.
#include <QApplication>
#include <QFont>

#include "FontConfigurationLoader.h"
#include "Kelmomain.h"
#include "ProgramIcon.h"
#include "ProgramInformation.h"
#include "ProgramStyle.h"

int main(int argc, char** argv) {
    const int answered = vixo::AnswerInformationOptions(
        argc, argv,
        {"Kelmo_NQ", "Kelmo NQ", "ver.1.00", "[PICTURE]",
         "The image-to-dots converter: turns a picture (BMP, JPEG, PNG, ...), a drawing made\n"
         "in its drawing pad or characters of a font into a page of raised dots, saves it as\n"
         "a dot file, hands it to the editor Vixo_NQ through its clipboard file, or prints\n"
         "it. PICTURE is opened at start."});
    if (answered >= 0) return answered;
    // The system's font configuration and the list of fonts are read while the program starts,
    // in a thread of its own; then the icon's pictures, which the window needs when it is shown.
    vixo::ProgramIcon icon(QStringLiteral("kelmo-nq"));
    vixo::FontConfigurationLoader fonts({}, [&icon] { icon.Read(); });
    QApplication app(argc, argv);
    // A Japanese-capable interface font where one is installed, else the desktop's: the first
    // of the families that exists is taken when a text is first measured, so that the window
    // is made meanwhile instead of waiting here for the list of fonts. It is named before the
    // font thread goes on: the faces looked up ahead are this font's.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("Noto Sans CJK JP"), font.family()});
    QApplication::setFont(font);
    const vixo::FontConfigurationLoader::Listing fontList = fonts.ToolkitStarted();
    // The class of the windows, the name the menu entry knows, is plain ASCII (the
    // full-width product name is the windows' own caption business).
    QApplication::setApplicationName(QStringLiteral("Kelmo_NQ"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelmo-nq"));
    vixo::InstallProgramStyle();
    TKelmoForm form;
    QApplication::setWindowIcon(icon.Icon());
    form.show();
    // A picture named on the command line opens as from the open command.
    const QStringList pictures = QApplication::arguments().mid(1);
    if (!pictures.isEmpty()) form.OpenPicture(pictures.first());
    return app.exec();
}
