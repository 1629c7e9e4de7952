// Vixo_NQ: the tactile-graphics editor.
#include <QApplication>
#include <exception>

#include "Dialogs.h"
#include "Main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vixo_NQ"));
    QApplication::setApplicationVersion(QStringLiteral("1.02"));
    try {
        TForm1 form(QApplication::arguments().mid(1));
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
