// The drawing tools driven from the keyboard: arrows move the pointer one dot at the screen
// scale, Enter clicks, Alt+Enter presses the right button, Ctrl and Shift complete and
// continue figures, Esc leaves the mode or asks to finish; and a document drawn in the window
// is the document "vixo draw" builds from the same figures.
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>

#include "DocumentFile.h"
#include "ToolTestSupport.h"

using namespace vixo;
using namespace vixo::test;

class KeyControlTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // Sends `times` separate clicks (press then release) of the same key with the same modifiers,
    // so a handler that acts on release runs once per click; with `times` of zero or less nothing
    // is sent.
    void Keys(TForm1& form, Qt::Key key, int times, Qt::KeyboardModifiers mods = {}) {
        for (int i = 0; i < times; ++i) QTest::keyClick(&form, key, mods);
    }

private slots:
    // QtTest calls this before every test function and every data row, so each test gets a fresh
    // environment and nothing queued or written by one test reaches the next.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // Both rows send the same keystrokes; only the expected position of the second corner differs,
    // because the arrows move in screen directions while the page coordinates turn with the
    // orientation.
    void RectangleDrawnEntirelyFromTheKeyboard_data() {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    void RectangleDrawnEntirelyFromTheKeyboard() {
        QFETCH(bool, landscape);
        TForm1 form;
        ShowForm(form, landscape);
        // Mode 7 draws rectangles: the figure registered at the end is checked to be a
        // kFigureRectangle.
        form.EnterToolMode(7);
        // From the image's corner (cell -15, -15 in portrait) to the first corner.
        Keys(form, Qt::Key_Right, 40);
        Keys(form, Qt::Key_Down, 40);
        const PagePoint first = form.Tool().pointer;
        // The first corner must fall on the page before Enter is pressed; the rest of the test
        // measures every step from this point.
        QVERIFY(form.Page().IsInsidePage(first.x, first.y));
        Keys(form, Qt::Key_Return, 1);
        // ClickState 1 means one corner is fixed and the other is awaited; the second Enter below
        // brings it back to 0.
        QCOMPARE(form.ClickState(), 1);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Fix the opposing corner."));
        Keys(form, Qt::Key_Right, 20);
        Keys(form, Qt::Key_Down, 10);
        const PagePoint second = form.Tool().pointer;
        // One dot per key at 100 %.
        if (landscape) {
            // In landscape, Right lowers the page y and Down raises the page x, so 20 Rights and
            // 10 Downs from a first corner at (50, 60) give (60, 40).
            QCOMPARE(second, (PagePoint{first.x + 10, first.y - 20}));
        } else {
            QCOMPARE(second, (PagePoint{first.x + 20, first.y + 10}));
        }
        Keys(form, Qt::Key_Return, 1);
        QCOMPARE(form.ClickState(), 0);
        // Field 0 of a registry entry is the figure kind, and fields 3 to 6 are the two corners in
        // the order they were clicked.
        const RegisteredFigure record = form.Page().Registry().Entry(0);
        QCOMPARE(record[0], int(kFigureRectangle));
        QCOMPARE((std::array<int, 4>{record[3], record[4], record[5], record[6]}),
                 (std::array<int, 4>{first.x, first.y, second.x, second.y}));
        // The first corner's own cell holds an M dot, so the outline passes through the point that
        // was clicked.
        QCOMPARE(form.Page().Cell(first.x, first.y), int(kDotM));
    }

    void ArrowsStepByTheScreenScale() {
        TForm1 form;
        ShowForm(form, false);
        // Index 20 of the zoom box is 150 %; the step sizes checked below depend on this scale.
        Find<QComboBox>(form, "BGBairituCB")->setCurrentIndex(20);  // 150 %
        QCOMPARE(form.View().Scale(), 1.5f);
        QTest::mouseMove(Image(form), QPoint(100, 100));
        QTest::keyClick(&form, Qt::Key_Right);
        // One press does not move the pointer a fixed number of pixels: Right gives +1, but the
        // Left that follows gives -2 from there, because each press moves to the pixel of the
        // neighbouring dot.
        QCOMPARE(form.PointerPixel(), QPoint(101, 100));
        QTest::keyClick(&form, Qt::Key_Left);
        QCOMPARE(form.PointerPixel(), QPoint(99, 100));
        QTest::keyClick(&form, Qt::Key_Down);
        QCOMPARE(form.PointerPixel(), QPoint(99, 101));
    }

    void AltEnterCancelsAndCtrlShiftReuseTheLastPoints() {
        TForm1 form;
        ShowForm(form, false);
        // Mode 2 draws lines; Alt+Enter after the first point abandons the line, so ClickState
        // returns to 0 and nothing is registered.
        PressTool(form, 2);
        MoveTo(form, 100, 100);
        QTest::keyClick(&form, Qt::Key_Return);
        MoveTo(form, 150, 100);
        QTest::keyClick(&form, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(form.ClickState(), 0);
        QCOMPARE(form.Page().Registry().UsedCount(), 0);
        // Ctrl starts a new line from the last start point.
        QTest::keyClick(&form, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(form.ClickState(), 1);
        MoveTo(form, 100, 160);
        QTest::keyClick(&form, Qt::Key_Return);
        // Fields 4 and 6 are the y values of the start and the end: the start y of 100 comes from
        // the abandoned line's first point.
        QCOMPARE(form.Page().Registry().Entry(0)[4], 100);
        QCOMPARE(form.Page().Registry().Entry(0)[6], 160);
        // Shift continues from its end point.
        QTest::keyClick(&form, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(form.ClickState(), 1);
        MoveTo(form, 200, 160);
        QTest::keyClick(&form, Qt::Key_Return);
        const RegisteredFigure second = form.Page().Registry().Entry(1);
        QCOMPARE((std::array<int, 4>{second[3], second[4], second[5], second[6]}),
                 (std::array<int, 4>{100, 160, 200, 160}));
        // After an undo Shift does not continue.
        form.ModosuMClick();
        QTest::keyClick(&form, Qt::Key_Shift, Qt::ShiftModifier);
        QCOMPARE(form.ClickState(), 0);
        // Shift+BackSpace while a figure is half drawn does nothing.
        MoveTo(form, 300, 300);
        QTest::keyClick(&form, Qt::Key_Return);
        // The Enter at (300, 300) has fixed the first point of a new line, so Shift+Backspace is
        // tried while a figure is half drawn.
        const int position = form.UndoPosition();
        QTest::keyClick(&form, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(form.UndoPosition(), position);
        QCOMPARE(form.ClickState(), 1);
    }

    void EnterInFreehandPutsADotAndWritesOneSnapshot() {
        TForm1 form;
        ShowForm(form, false);
        MoveTo(form, 120, 130);
        const int before = form.UndoPosition();
        // Press and release are sent separately. The dot appears on the press, but the undo
        // snapshot is written only on the release, which gives exactly one more undo position per
        // Enter.
        QTest::keyPress(&form, Qt::Key_Return);
        QCOMPARE(form.Page().Cell(120, 130), int(kDotM));
        QCOMPARE(form.UndoPosition(), before);
        QTest::keyRelease(&form, Qt::Key_Return);
        QCOMPARE(form.UndoPosition(), before + 1);
    }

    void EscapeLeavesTheModeThenAsksToFinish() {
        TForm1 form;
        ShowForm(form, false);
        // Mode 9 draws circles. The first Escape falls back to mode 1 without asking; only the
        // Escape given in mode 1 asks the question.
        PressTool(form, 9);
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.ToolMode(), 1);
        QVERIFY(env->dialogs->asked.empty());
        // The answer is queued before the key that asks; the dialogs object records each
        // question's text in `asked`.
        env->dialogs->Push(int(Dialogs::No));
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(env->dialogs->asked.size(), std::size_t(1));
        QCOMPARE(env->dialogs->asked[0].text, QStringLiteral(" Finish 'Vixo NQ'?      "));
        QVERIFY(form.isVisible());
        QCOMPARE(form.ToolMode(), 1);
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("  Freehand"));
    }

    void WindowDrawsWhatVixoDrawBuilds() {
        const QString vixo = QCoreApplication::applicationDirPath() + QStringLiteral("/vixo");
        QVERIFY2(QFileInfo::exists(vixo), "vixo is built next to the tests");
        // The script and the clicks below describe the same eight figures in the same order and
        // with the same dot kind, interval and line kind, so both the dots and the registry text
        // must agree.
        const std::string script = env->WriteFile("figures.txt",
                                                  "kind L\ninterval 5\n"
                                                  "line 40 50 160 90\n"
                                                  "rectangle 200 60 300 140\n"
                                                  "kind M\ninterval 7\nlinekind 1\n"
                                                  "circle 120 300 160 300\n"
                                                  "arc 250 300 350 300 300 340\n"
                                                  "triangle 100 500 200 500 150 420\n"
                                                  "polyline 300 500 400 500 400 600 closed\n"
                                                  "spline 60 700 120 650 180 720 240 680\n");
        const std::string out = env->Path("drawn.svxo");
        QProcess run;
        run.start(vixo, {QStringLiteral("draw"), QString::fromStdString(script),
                         QStringLiteral("-o"), QString::fromStdString(out)});
        // waitForFinished returns false after 60 seconds, which fails the test instead of letting
        // it hang.
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        auto drawn = std::make_unique<DotPage>();
        QVERIFY(LoadDocument(*drawn, out));

        TForm1 form;
        ShowForm(form, false);
        // Set through the tool panel to match the script's "kind L" and "interval 5"; the second
        // group below matches "kind M", "interval 7" and "linekind 1".
        form.Tools()->SelectDotKind(kDotL);
        form.Tools()->SelectInterval(5);
        // Selects the tool mode, then left-clicks each point in order.
        auto clicks = [&](int mode, std::initializer_list<QPoint> points) {
            PressTool(form, mode);
            for (const QPoint& p : points) ClickAt(form, p.x(), p.y());
        };
        clicks(2, {{40, 50}, {160, 90}});
        clicks(7, {{200, 60}, {300, 140}});
        form.Tools()->SelectDotKind(kDotM);
        form.Tools()->SelectInterval(7);
        form.Tools()->LineKindButton()->click();
        clicks(9, {{120, 300}, {160, 300}});
        clicks(5, {{250, 300}, {350, 300}, {300, 340}});
        clicks(20, {{100, 500}, {200, 500}, {150, 420}});
        clicks(4, {{300, 500}, {400, 500}, {400, 600}});
        // This Ctrl after the third vertex of the polyline corresponds to the script's "closed".
        QTest::keyClick(&form, Qt::Key_Control, Qt::ControlModifier);
        // The spline's last point is clicked twice; afterwards ClickState is 0, so no figure is
        // left half drawn when the pages are compared.
        clicks(19, {{60, 700}, {120, 650}, {180, 720}, {240, 680}, {240, 680}});
        QCOMPARE(form.ClickState(), 0);

        QCOMPARE(DotsOf(form.Page()), DotsOf(*drawn));
        QCOMPARE(form.Page().Registry().FileText(), drawn->Registry().FileText());
        // Eight figures are registered, one for each figure line of the script.
        QCOMPARE(form.Page().Registry().UsedCount(), 8);
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot;
// the moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(KeyControlTest)
#include "KeyControlTest.moc"
