// The editor's other windows are made the first time they are needed: none exists after the
// start, and each opens, once and always the same one, in whatever order the user reaches them.
#include <QDialog>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <functional>
#include <numeric>

#include "Allimage.h"
#include "EditorTestSupport.h"
#include "Foldersettei.h"
#include "Helpkeykinouhyou.h"
#include "Helpsystem.h"
#include "Helptenjibinran.h"
#include "Irosettei.h"
#include "Mojipattern.h"
#include "Ninnitenjisentaku.h"
#include "Paintsettei.h"
#include "Sakuzusettei.h"
#include "Tenjikakikomi.h"
#include "Tenjisettei.h"
#include "Tenshuhenkou.h"
#include "Tenzukigou.h"
#include "Version.h"
#include "Wakusettei.h"
#include "tools/ToolModes.h"

using namespace vixo;
using namespace vixo::test;

namespace {

struct Opening {
    const char* name;
    // What the user does to bring the window up.
    std::function<void(TForm1&)> open;
    // The window that must then be shown.
    std::function<QWidget*(TForm1&)> window;
};

// The modal dialogs are shown without waiting for them, as their menu items would show them.
void ShowDialog(QDialog* dialog) { dialog->show(); }

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings = {
        {"whole page (F11)", [](TForm1& f) { f.AllImageMClick(); },
         [](TForm1& f) -> QWidget* { return f.AllImageForm(); }},
        {"table settings", [](TForm1& f) { f.EnterToolMode(Code(ToolModeId::Table)); },
         [](TForm1& f) -> QWidget* { return f.WakuSetteiForm(); }},
        {"braille writing", [](TForm1& f) { f.N111Click(); },
         [](TForm1& f) -> QWidget* { return f.TenjiKakikomiForm(); }},
        {"kind change", [](TForm1& f) { f.EnterToolMode(Code(ToolModeId::ChangeKind)); },
         [](TForm1& f) -> QWidget* { return f.TenshuHenkouForm(); }},
        {"paint settings", [](TForm1& f) { f.EnterToolMode(Code(ToolModeId::Paint)); },
         [](TForm1& f) -> QWidget* { return f.PaintSetteiForm(); }},
        {"marks palette", [](TForm1& f) { f.TenzukigouKakikomiMClick(); },
         [](TForm1& f) -> QWidget* { return f.TenzuKigouForm(); }},
        {"character under the page", [](TForm1& f) { f.MojiSitaeKaisiMClick(); },
         [](TForm1& f) -> QWidget* { return f.MojiPatternForm(); }},
        {"manual", [](TForm1& f) { f.HelpSystemMClick(); },
         [](TForm1& f) -> QWidget* { return f.HelpSystemForm(); }},
        {"hot keys", [](TForm1& f) { f.HelpKeyMClick(); },
         [](TForm1& f) -> QWidget* { return f.HelpKeyForm(); }},
        {"braille handbook", [](TForm1& f) { f.HelpTenjiMClick(); },
         [](TForm1& f) -> QWidget* { return f.HelpTenjiForm(); }},
        {"drawing settings", [](TForm1& f) { ShowDialog(f.SakuzuSetteiForm()); },
         [](TForm1& f) -> QWidget* { return f.SakuzuSetteiForm(); }},
        {"colour settings", [](TForm1& f) { ShowDialog(f.IroSetteiForm()); },
         [](TForm1& f) -> QWidget* { return f.IroSetteiForm(); }},
        {"folder settings", [](TForm1& f) { ShowDialog(f.FolderSetteiForm()); },
         [](TForm1& f) -> QWidget* { return f.FolderSetteiForm(); }},
        {"braille settings", [](TForm1& f) { ShowDialog(f.TenjiSetteiForm()); },
         [](TForm1& f) -> QWidget* { return f.TenjiSetteiForm(); }},
        {"writing position", [](TForm1& f) { ShowDialog(f.NinniTenjiSentakuForm()); },
         [](TForm1& f) -> QWidget* { return f.NinniTenjiSentakuForm(); }},
        {"version", [](TForm1& f) { ShowDialog(f.VersionForm()); },
         [](TForm1& f) -> QWidget* { return f.VersionForm(); }},
    };
    return openings;
}

}  // namespace

class WindowsOnDemandTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorEnvironment> env;

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void NoOtherWindowExistsAfterTheStart() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Top-level children of the main window are its other windows.
        QStringList made;
        for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow()) made << child->objectName();
        }
        QVERIFY2(made.isEmpty(), qPrintable(made.join(QLatin1Char(' '))));
    }

    void EachWindowOpensOnceInAnyOrder_data() {
        QTest::addColumn<int>("seed");
        // 0 and 1: the menus' order forwards and backwards; the others shuffled.
        for (int seed : {0, 1, 7, 42, 1234})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void EachWindowOpensOnceInAnyOrder() {
        QFETCH(int, seed);
        std::vector<int> order(Openings().size());
        std::iota(order.begin(), order.end(), 0);
        if (seed == 1) std::reverse(order.begin(), order.end());
        if (seed > 1) {
            QRandomGenerator random(seed);
            std::shuffle(order.begin(), order.end(), random);
        }
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        std::vector<QWidget*> windows(order.size(), nullptr);
        for (int index : order) {
            const Opening& opening = Openings()[index];
            opening.open(form);
            QCoreApplication::processEvents();
            QWidget* window = opening.window(form);
            QVERIFY2(window && window->isVisible(), opening.name);
            windows[index] = window;
            // The modal dialogs close again before the next one, as they would.
            if (qobject_cast<QDialog*>(window)) window->hide();
        }
        // Made once: every getter still gives the window it made.
        for (std::size_t i = 0; i < order.size(); ++i) {
            QVERIFY2(Openings()[i].window(form) == windows[i], Openings()[i].name);
        }
        form.ReturnToBasicMode();
        QVERIFY(form.close());
    }
};

QTEST_MAIN(WindowsOnDemandTest)
#include "WindowsOnDemandTest.moc"
