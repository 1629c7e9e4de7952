// The editor's windows on a desktop screen: every window inside the screen's available area,
// the last geometry back at the next start, the page's whole width at the first start, tool
// windows on the page and out of the way of the work; status panels and titles whole.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "Allimage.h"
#include "EvenDigitsComboBox.h"
#include "Foldersettei.h"
#include "Irosettei.h"
#include "Ninnitenjisentaku.h"
#include "OffscreenScreen.h"
#include "Paths.h"
#include "Preferences.h"
#include "Sakuzusettei.h"
#include "Settings.h"
#include "Tenjikakikomi.h"
#include "Tenjisettei.h"
#include "ToolTestSupport.h"
#include "ToolWindowPlacement.h"
#include "Version.h"
#include "Wakusettei.h"
#include "WindowPlacement.h"
#include "figures/CoordinatePanel.h"

using namespace vixo;
using namespace vixo::test;

namespace {

// The screen of these tests: the program's windows fit it, but not every place and size the
// settings may hold.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString Describe(const QWidget* window) {
    const QRect r = window->frameGeometry();
    return QStringLiteral("%1 \"%2\" frame %3,%4 %5x%6")
        .arg(window->objectName(), window->windowTitle())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The windows a user sees now (menus and tool tips aside).
QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)) {
            shown << window;
        }
    }
    return shown;
}

// The space a label gives its text.
int TextRoom(const QLabel* panel) {
    return panel->contentsRect().width() - 2 * panel->margin() - std::max(0, panel->indent());
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    void WriteSettings(const std::function<void(Settings&)>& change) {
        Settings settings = DefaultSettings(env->home.Path() + "/");
        change(settings);
        QVERIFY(WriteSettingsFile(settings, SettingsFilePath()));
    }

    // The windows shown now whose frame (title bar included) is not inside the available area.
    static QStringList Outside(const QString& when) {
        QCoreApplication::processEvents();
        QStringList outside;
        for (const QWidget* window : ShownWindows()) {
            if (!Area().contains(window->frameGeometry())) {
                outside << when + QStringLiteral(": ") + Describe(window);
            }
        }
        return outside;
    }

    // The cell at the braille writing position, on the screen.
    static QRect WritingCellOnScreen(TForm1& form) {
        const BraillePosition& at = form.BraillePos();
        const float s = form.View().Scale();
        const QPoint origin = Image(form)->mapToGlobal(PixelOf(form, at.x, at.y));
        return QRect(origin, QSize(int(9 * s), int(18 * s)));
    }

    // Shown, with the layout settled (the status bar takes its rows once it knows its width).
    static void ShowSettled(TForm1& form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
    }

    // The page cell under a point of the screen.
    static PagePoint CellUnder(TForm1& form, QPoint global) {
        const QPoint pixel = Image(form)->mapFromGlobal(global);
        PagePoint p;
        form.View().CellAt(pixel.x(), pixel.y(), p.x, p.y);
        return p;
    }

private slots:
    void init() {
        env = std::make_unique<EditorEnvironment>();
        QCOMPARE(Area().size(), QSize(kScreenWidth, kScreenHeight));
    }
    void cleanup() { env.reset(); }

    void EveryWindowOpensInsideTheAvailableArea_data() {
        QTest::addColumn<QRect>("mainWindow");  // row 1 of the settings: left, top, width, height
        QTest::addColumn<QRect>("wholePage");   // row 13
        QTest::newRow("the settings' defaults")
            << QRect(14, 14, 850, 696) << QRect(750, 0, 258, 386);
        QTest::newRow("above and left of the screen")
            << QRect(-200, -40, 900, 700) << QRect(-100, -50, 258, 386);
        QTest::newRow("places of a larger screen")
            << QRect(1500, 900, 600, 400) << QRect(1400, 1000, 258, 386);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 3000, 2000) << QRect(0, 0, 2000, 1500);
    }
    void EveryWindowOpensInsideTheAvailableArea() {
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, wholePage);
        WriteSettings([&](Settings& s) {
            s.window.left = mainWindow.x();
            s.window.top = mainWindow.y();
            s.window.width = mainWindow.width();
            s.window.height = mainWindow.height();
            s.wholePage.left = wholePage.x();
            s.wholePage.top = wholePage.y();
            s.wholePage.width = wholePage.width();
            s.wholePage.height = wholePage.height();
        });
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList outside = Outside(QStringLiteral("start"));
        form.AllImageMClick();
        QVERIFY(form.AllImageForm()->isVisible());
        outside << Outside(QStringLiteral("F11"));
        form.EnterToolMode(12);
        QVERIFY(form.WakuSetteiForm()->isVisible());
        outside << Outside(QStringLiteral("table"));
        form.N111Click();
        QVERIFY(form.TenjiKakikomiForm()->isVisible());
        outside << Outside(QStringLiteral("braille"));

        // The dialogs, shown without waiting for them.
        const QList<QDialog*> dialogs = {form.NinniTenjiSentakuForm(), form.TenjiSetteiForm(),
                                         form.SakuzuSetteiForm(),      form.IroSetteiForm(),
                                         form.FolderSetteiForm(),      form.VersionForm()};
        for (QDialog* dialog : dialogs) {
            QVERIFY(dialog);
            dialog->show();
            outside << Outside(dialog->windowTitle());
            dialog->hide();
        }
        outside.removeDuplicates();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }

    void TheLastGeometryComesBackAndTheSettingsRowIsStillWritten() {
        // Another field of the preferences, which the window must leave as it is.
        Preferences other;
        other.brailleNotationRules = false;
        QVERIFY(WritePreferences(other));
        QRect frame;
        {
            TForm1 form;
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.resize(900, 600);
            form.move(200, 100);
            frame = form.frameGeometry();
            QVERIFY(form.close());
        }
        QVERIFY(!ReadPreferences().editorGeometry.isEmpty());
        QVERIFY(!ReadPreferences().brailleNotationRules);
        // Row 1 of the settings file: width, height, and the frame's left and top.
        Settings saved = DefaultSettings("/");
        QVERIFY(ReadSettingsFile(saved, SettingsFilePath()));
        QCOMPARE(
            QRect(saved.window.left, saved.window.top, saved.window.width, saved.window.height),
            QRect(200, 100, 900, 600));

        TForm1 again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.frameGeometry(), frame);
    }

    void FirstStartShowsTheWholePage_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("fits");  // the whole page fits the screen at 100 %
        QTest::newRow("portrait A4") << false << 1 << false;
        QTest::newRow("landscape A4") << true << 1 << true;
        QTest::newRow("landscape B5") << true << 0 << true;
    }
    void FirstStartShowsTheWholePage() {
        QFETCH(bool, landscape);
        QFETCH(int, paper);
        QFETCH(bool, fits);
        WriteSettings([&](Settings& s) {
            s.view.landscape = landscape ? 1 : 0;
            s.drawing.paper = paper;
        });
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        QCOMPARE(form.Landscape(), landscape);
        const auto* box = form.findChild<QScrollArea*>(landscape ? QStringLiteral("ScrollBox3")
                                                                 : QStringLiteral("ScrollBox2"));
        QVERIFY(box);
        const QSize page = form.View().PageImage().size();  // at 100 %
        QCOMPARE(page.width(), (landscape ? form.Page().Height() : form.Page().Width()) + 30);
        const QSize shown = box->viewport()->size();
        QVERIFY2(shown.width() >= page.width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(shown.width()).arg(page.width())));
        if (fits) {
            QVERIFY2(shown.height() >= page.height(),
                     qPrintable(QStringLiteral("%1 < %2").arg(shown.height()).arg(page.height())));
        } else {
            // As much as fits: the window takes the screen's whole height.
            QCOMPARE(form.frameGeometry().height(), Area().height());
        }
        QVERIFY(Area().contains(form.frameGeometry()));
    }

    void TableWindowStaysOnThePageAndMovesAsideWhileDrawing() {
        TForm1 form;
        ShowSettled(form);
        PressTool(form, 12);
        TWakuSetteiForm* table = form.WakuSetteiForm();
        QVERIFY(table->isVisible());
        const QRect page = ToolWindowArea(form);
        const QRect status(form.statusBar()->mapToGlobal(QPoint(0, 0)), form.statusBar()->size());
        const QRect opened = table->frameGeometry();
        // In the lower right corner of the page, above the status bar.
        QCOMPARE(opened.bottomRight(), page.bottomRight());
        QVERIFY(!opened.intersects(status));

        // Before a figure is started the pointer may be on its way to the window: it stays.
        const PagePoint beside = CellUnder(form, QPoint(opened.left() - 4, opened.center().y()));
        MoveTo(form, beside.x, beside.y);
        QCOMPARE(table->frameGeometry(), opened);

        // The first corner, then the pointer where the window is: it goes to the other side.
        ClickAt(form, 20, 20);
        QCOMPARE(form.ClickState(), 1);
        const QPoint target = opened.topLeft() + QPoint(12, 12);
        const PagePoint under = CellUnder(form, target);
        QVERIFY(form.Page().IsInsidePage(under.x, under.y));
        MoveTo(form, under.x, under.y);
        const QRect moved = table->frameGeometry();
        QVERIFY(!moved.contains(Image(form)->mapToGlobal(PixelOf(form, under.x, under.y))));
        QVERIFY(moved.right() < opened.left());
        QVERIFY(ToolWindowArea(form).contains(moved));
    }

    void BrailleWindowMovesAsideWhenTheWritingPositionComesUnderIt() {
        TForm1 form;
        ShowSettled(form);
        form.N111Click();
        TTenjiKakikomiForm* writer = form.TenjiKakikomiForm();
        QVERIFY(writer->isVisible());
        // The view at the bottom of the page, where writing low on the page scrolls it.
        auto* box = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox2"));
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        const QRect page = ToolWindowArea(form);
        const QRect opened = writer->frameGeometry();
        QVERIFY(page.contains(opened));
        QCOMPARE(opened.bottomRight(), page.bottomRight());

        // Start three cells left of the window at its height, then write past its edge.
        const PagePoint start = CellUnder(
            form, QPoint(opened.left() - int(3 * 19 * form.View().Scale()), opened.center().y()));
        ClickAt(form, start.x, start.y);
        QCOMPARE(form.ClickState(), 1);
        QCOMPARE(writer->frameGeometry(), opened);
        QTest::keyClicks(writer->TenjiNyuuryokuM, QStringLiteral("abcdef"));
        QTest::keyClick(writer->TenjiNyuuryokuM, Qt::Key_Return);
        QVERIFY(form.BraillePos().x > start.x);
        const QRect cell = WritingCellOnScreen(form);
        QVERIFY(opened.intersects(cell));  // where the window was, the writing goes on
        QVERIFY(!writer->frameGeometry().intersects(cell));
        QVERIFY(page.contains(writer->frameGeometry()));
    }

    void StatusPanelsHoldEveryTextAtTheSmallestWindow() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(form.minimumSize());
        QCoreApplication::processEvents();
        QCOMPARE(form.size(), form.minimumSize());
        const QFontMetrics metrics(QApplication::font());
        auto check = [&](QLabel* panel, const QString& text) {
            panel->setText(text);
            QCoreApplication::processEvents();
            QVERIFY2(TextRoom(panel) >= metrics.horizontalAdvance(text),
                     qPrintable(QStringLiteral("\"%1\": %2 < %3")
                                    .arg(text)
                                    .arg(TextRoom(panel))
                                    .arg(metrics.horizontalAdvance(text))));
            // The panel lies whole inside the window.
            const QRect onForm(panel->mapTo(&form, QPoint(0, 0)), panel->size());
            QVERIFY2(form.rect().contains(onForm), qPrintable(text));
        };
        for (int mode : ToolModeNumbers()) {
            form.EnterToolMode(mode);
            // The expand/contract modes start with their rule: the same scale on W and H.
            const QString name = QStringLiteral("  ") + ModeName(form.ToolModes(), mode);
            const bool scales =
                mode == ToolModeId::ExpandToHidden || mode == ToolModeId::ExpandKeepKind;
            QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(),
                     scales ? name + QStringLiteral("[Same scale on W,H]") : name);
            for (const QString& name : ModePanelTexts(form.ToolModes(), mode)) {
                check(Find<QLabel>(form, "StatusPanel0"), name);
            }
            ToolModeHandler* handler = form.ToolModes().Find(mode);
            for (int state = 0; handler && state <= 3; ++state) {
                form.SetClickState(state);
                form.ShowPrompt();
                check(Find<QLabel>(form, "StatusPanel2"),
                      Find<QLabel>(form, "StatusPanel2")->text());
            }
        }
        form.ReturnToBasicMode();
        // The longest coordinate texts: every number at its widest.
        const PagePoint far{599, 909};
        const PagePoint origin{0, 0};
        PolylineChain chain;
        chain.Start(origin);
        chain.Advance(far);
        for (const std::string& text :
             {TrianglePanelText(far, origin, {599, 0}), PolylinePanelText(chain, {599, 0}),
              ArcWidthPanelText(far, origin, {599, 0}), BoxPanelText(origin, far)}) {
            check(Find<QLabel>(form, "StatusPanel1"), QString::fromStdString(text));
        }
    }

    // The number lists measure one entry of each shape: every entry fits whole in the box,
    // which is about as wide as a plain list that measures every entry.
    void NumberListsHoldEveryEntryWhole() {
        TForm1 form;
        const QList<QStringList> lists = {
            {},
            {QStringLiteral("5"), QStringLiteral("50"), QStringLiteral("7 %"),
             QStringLiteral("1000 %")},
            {QStringLiteral("\u3000\uFF15\uFF10 %"), QStringLiteral("\uFF11\uFF10\uFF10 %"),
             QStringLiteral("\uFF13"), QStringLiteral("\uFF14\uFF15")},
            {QStringLiteral("Grid ON"), QStringLiteral("Display only"), QStringLiteral("Grid OFF")},
        };
        auto check = [](QComboBox& box, const char* what) {
            QComboBox plain(box.parentWidget());
            for (int i = 0; i < box.count(); ++i) plain.addItem(box.itemText(i));
            const QSize hint = box.sizeHint();
            QCOMPARE(box.minimumSizeHint(), hint);
            QVERIFY2(hint.width() >= plain.sizeHint().width(), what);
            QCOMPARE(hint.height(), plain.sizeHint().height());
            // The text room of the box at that size.
            box.resize(hint);
            QStyleOptionComboBox option;
            option.initFrom(&box);
            const int room = box.style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, &box)
                                 .width();
            int widest = 0;
            for (int i = 0; i < box.count(); ++i) {
                widest = qMax(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
            }
            QVERIFY2(
                room >= widest,
                qPrintable(QStringLiteral("%1: room %2 < %3").arg(what).arg(room).arg(widest)));
            // Text is measured by its advance, a plain list by its ink: half a character at most.
            QVERIFY2(hint.width() <= plain.sizeHint().width() +
                                         box.fontMetrics().horizontalAdvance(QChar(0xFF10)) / 2,
                     what);
        };
        for (const char* name : {"BGBairituCB", "GridKankakuCB"}) {
            check(*Find<QComboBox>(form, name), name);
        }
        QWidget window;
        for (const QStringList& entries : lists) {
            EvenDigitsComboBox box(&window);
            box.addItems(entries);
            check(box, qPrintable(entries.join(u'|')));
            // An entry added afterwards is measured too.
            box.addItem(QStringLiteral("Longer than every entry"));
            check(box, "added entry");
        }
    }

    void WindowsAreWideEnoughForTheirTitles() {
        TForm1 form;
        form.show();
        form.AllImageMClick();
        PressTool(form, 12);
        QList<QWidget*> windows = {form.AllImageForm(), form.WakuSetteiForm()};
        form.N111Click();
        windows << form.TenjiKakikomiForm() << form.NinniTenjiSentakuForm();
        windows << form.TenjiSetteiForm() << form.SakuzuSetteiForm() << form.IroSetteiForm()
                << form.FolderSetteiForm() << form.VersionForm();
        for (QWidget* window : windows) {
            QVERIFY(window);
            window->show();
            QCoreApplication::processEvents();
            QVERIFY2(window->width() >= TitleBarWidth(window->windowTitle()),
                     qPrintable(Describe(window)));
        }
        QCOMPARE(form.NinniTenjiSentakuForm()->windowTitle(),
                 QStringLiteral("Select the writing position"));
    }
};

int main(int argc, char** argv) {
    OffscreenScreen screen(kScreenWidth, kScreenHeight);
    QApplication app(argc, argv);
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowLayoutTest.moc"
