// The yardstick of the start-up measurement: an empty main window of the same toolkit, shown
// as the programs show theirs.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    window.resize(850, 696);
    window.show();
    return QApplication::exec();
}
