// The second yardstick of the start-up measurement: the bare main window with one line of text
// of the kind the programs' first windows show, full-width digits in the interface font (their
// number lists') and a status message. It pays what any window that shows text pays the
// toolkit on its first text: the font configuration, the list of fonts, the interface font's
// face and the fallback face the full-width digits are taken from.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TextWindow"));
    window.setCentralWidget(new QLabel(QStringLiteral("１００ %")));
    window.statusBar()->showMessage(QStringLiteral("Left click : Dot,  Right click : Erase"));
    window.resize(850, 696);
    window.show();
    return QApplication::exec();
}
