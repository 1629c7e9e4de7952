// Area editing driven by real mouse events on the page image: rectangle and polygon areas with
// copies, moves and rotations in both views, previews that leave no trace, right-click
// cancels, the nothing-found message, the dot-kind window and its brush, the whole-page clear
// dialog and a script of "vixo draw" against the same edit in the window.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "DocumentFile.h"
#include "Tenshuhenkou.h"
#include "ToolTestSupport.h"
#include "Zenikishoukyou.h"

using namespace vixo;
using namespace vixo::test;

namespace {

// A 5 x 5 block of M dots from (100, 200) and an L dot inside it at (102, 202).
void PutBlock(DotPage& page) {
    // The loops fill x 100 to 104 and y 200 to 204 with 25 M dots, and the L dot then takes the
    // place of the M at (102, 202). The block so holds 24 M dots and one L, 25 dots in all, which
    // later counts rely on.
    for (int x = 100; x < 105; ++x) {
        for (int y = 200; y < 205; ++y) page.PutDot(x, y, kPutPlain, kDotM);
    }
    page.PutDot(102, 202, kPutPlain, kDotL);
}

// Reads the text of the status label named "StatusPanel" plus the index, so index 2 finds
// "StatusPanel2".
QString Panel(TForm1& form, int index) {
    return Find<QLabel>(form, QStringLiteral("StatusPanel%1").arg(index))->text();
}


}  // namespace

class AreaEditingTest : public QObject {
    Q_OBJECT
private:
    // Rebuilt for every test by init() and dropped by cleanup(). Tests use it for the scripted
    // dialogs' record of messages and for files written in its folder.
    std::unique_ptr<EditorEnvironment> env;

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // Each row runs the whole mouse sequence once per view, so the screen-to-page mapping of both
    // views is exercised.
    void RectangleCopyMoveAndRotationByMouse_data() {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    void RectangleCopyMoveAndRotationByMouse() {
        QFETCH(bool, landscape);
        TForm1 form;
        ShowForm(form, landscape);
        PutBlock(form.Page());
        // Only M is selected, but the all-kinds filter lets the L dot travel with the block as
        // well, which the check of (202, 202) shows.
        form.Tools()->SelectDotKind(kDotM);
        Find<QToolButton>(form, "SizeGenteiSB2")->click();  // all kinds

        // Copy: the area's centre (102, 202) to each click; each copy one undo step.
        PressTool(form, Code(ToolModeId::Copy));
        // The corners (99, 199) and (105, 205) leave one dot of margin around the block, so its
        // centre is (102, 202).
        ClickAt(form, 99, 199);
        ClickAt(form, 105, 205);
        QCOMPARE(form.ClickState(), 2);
        QCOMPARE(Panel(form, 2), QStringLiteral("Specify the destination. (Right click : Exit)"));
        const int before = form.UndoPosition();
        // A destination at (152, 302) shifts by (+50, +100): (100, 200) lands on (150, 300) and
        // the L lands on (152, 302). The next click shifts by (+100, +100), putting the L on (202,
        // 302).
        ClickAt(form, 152, 302);
        ClickAt(form, 202, 302);
        QCOMPARE(form.UndoPosition(), before + 2);
        QCOMPARE(form.Page().Cell(150, 300), kDotM);
        QCOMPARE(form.Page().Cell(202, 302), kDotL);
        QCOMPARE(form.Page().Cell(100, 200), kDotM);
        // Copy stays in click state 2 after a destination so that more copies can follow; only the
        // right press ends it, and its position is irrelevant.
        RightPressAt(form, 10, 10);
        QCOMPARE(form.ClickState(), 0);

        // Move: the source goes.
        PressTool(form, Code(ToolModeId::Move));
        // This rectangle encloses the first copy, x 150 to 154 and y 300 to 304, whose centre is
        // (152, 302).
        ClickAt(form, 148, 298);
        ClickAt(form, 156, 306);
        // The shift is (+150, +200), so (150, 300) becomes (300, 500) and the L moves to (302,
        // 502). Unlike copy, a single destination returns the mode to click state 0.
        ClickAt(form, 302, 502);
        QCOMPARE(form.ClickState(), 0);
        QCOMPARE(form.Page().Cell(150, 300), kNoDot);
        QCOMPARE(form.Page().Cell(300, 500), kDotM);
        QCOMPARE(form.Page().Cell(302, 502), kDotL);

        // Rotation in place by a quarter turn: the pointer straight below the centre on the
        // page turns the page's x axis onto its y axis. The block turns onto itself; a dot
        // beside it shows the turn.
        form.Page().PutDot(308, 502, kPutPlain, kDotS);
        PressTool(form, Code(ToolModeId::Rotate));
        // The corners (296, 496) and (308, 508) take in the moved block and the S dot, centred on
        // (302, 502).
        ClickAt(form, 296, 496);
        ClickAt(form, 308, 508);
        ClickAt(form, 302, 560);
        // The S dot sits at offset (+6, 0) from the centre; the quarter turn maps it to (0, +6),
        // giving (302, 508). The L at the centre stays put.
        QCOMPARE(form.Page().Cell(308, 502), kNoDot);
        QCOMPARE(form.Page().Cell(302, 508), kDotS);
        QCOMPARE(form.Page().Cell(302, 502), kDotL);
    }

    void PreviewsAndCancelsLeaveNoTrace() {
        TForm1 form;
        ShowForm(form, false);
        PutBlock(form.Page());
        form.Tools()->SelectDotKind(kDotM);
        PressTool(form, Code(ToolModeId::RotateCopyFree));
        // The preview is flushed before the image is copied, so the baseline holds no tool drawing
        // and later equality checks can prove that cancelling erased everything.
        form.FlushPreview();
        const QImage clean = form.View().PageImage().copy();
        // The rubber band, then a right click in click state 1.
        ClickAt(form, 99, 199);
        // Moving the pointer after the first corner draws the rubber band, so the image must
        // differ from the baseline.
        MoveTo(form, 130, 230);
        QVERIFY(form.View().PageImage() != clean);
        RightPressAt(form, 130, 230);
        QCOMPARE(form.ClickState(), 0);
        QVERIFY(form.View().PageImage() == clean);
        // The pick, the centre, the rotated preview, then abandoned.
        ClickAt(form, 99, 199);
        ClickAt(form, 105, 205);
        MoveTo(form, 150, 250);
        ClickAt(form, 150, 250);
        QCOMPARE(form.ClickState(), 3);
        MoveTo(form, 200, 250);
        QVERIFY(Panel(form, 1).startsWith(QStringLiteral(" Angle of rotation=")));
        RightPressAt(form, 200, 250);
        QCOMPARE(form.ClickState(), 0);
        QVERIFY(form.View().PageImage() == clean);
        // Dropping the rotation before its last click leaves exactly the block's 25 dots, so no
        // copy was made.
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(25));
    }

    void PolygonAreaWithAVertexTakenBack() {
        TForm1 form;
        ShowForm(form, false);
        PutBlock(form.Page());
        // The triangle's long side runs along x + y = 335, and 130 + 230 = 360 lies beyond it.
        // Every block dot has x + y of at most 308, which keeps the whole block inside.
        form.Page().PutDot(130, 230, kPutPlain, kDotM);  // outside the triangle below
        form.Tools()->SelectDotKind(kDotM);
        Find<QToolButton>(form, "PolySB")->click();
        PressTool(form, Code(ToolModeId::Move));
        QCOMPARE(Panel(form, 2), QStringLiteral("Fix a starting point of the polygon area."));
        ClickAt(form, 95, 195);
        // A changed mind: the shape stays while an area is being specified.
        Find<QToolButton>(form, "ChouhouSB")->click();
        QVERIFY(Find<QToolButton>(form, "PolySB")->isChecked());
        ClickAt(form, 140, 195);
        ClickAt(form, 140, 240);  // a stray vertex, taken back
        // The right press removes only the last vertex, leaving click state 1 with two vertices,
        // where it does not cancel the area.
        RightPressAt(form, 140, 240);
        QCOMPARE(form.ClickState(), 1);
        ClickAt(form, 95, 240);
        // This click lands one dot off the starting vertex (95, 195) and still closes the polygon.
        ClickAt(form, 96, 196);  // closes
        QCOMPARE(form.ClickState(), 2);
        // The M dots of the triangle; the L dot is not of the selected kind.
        QCOMPARE(form.Page().DrawnDots().Count(), 24);
        // The mode is Move, so the selected M dots leave their place. The L dot, excluded by the
        // kind filter, and the dot outside the triangle both stay.
        ClickAt(form, 402, 402);
        QCOMPARE(form.Page().Cell(100, 200), kNoDot);
        QCOMPARE(form.Page().Cell(102, 202), kDotL);
        QCOMPARE(form.Page().Cell(130, 230), kDotM);
    }

    void NothingToTreatIsSaidAndTheModeStartsAgain() {
        TForm1 form;
        ShowForm(form, false);
        PutBlock(form.Page());
        // S is selected while the block holds only M and L, so the selected-kind filter finds
        // nothing inside the rectangle.
        form.Tools()->SelectDotKind(kDotS);
        MenuItem(form, "ModificationM", {"Copy(&1)", "The selected kind of dot only(&1)"})
            ->trigger();
        QCOMPARE(form.ToolMode(), Code(ToolModeId::Copy));
        QVERIFY(Find<QToolButton>(form, "SizeGenteiSB1")->isChecked());
        ClickAt(form, 99, 199);
        ClickAt(form, 105, 205);
        // The scripted dialogs record every message shown. Exactly one proves the warning appeared
        // once and asked nothing more.
        QCOMPARE(env->dialogs->asked.size(), std::size_t(1));
        QCOMPARE(env->dialogs->asked[0].text, QStringLiteral("Dot to treat not found."));
        QCOMPARE(env->dialogs->asked[0].title, QStringLiteral("Attention"));
        QCOMPARE(form.ClickState(), 0);
        QCOMPARE(form.ToolMode(), Code(ToolModeId::Copy));
    }

    void ScaleRuleAndEntireArea() {
        TForm1 form;
        ShowForm(form, false);
        PutBlock(form.Page());
        MenuItem(form, "ModificationM",
                 {"Specify an area and expand/contract(&D)", "All kinds of dot(&2)",
                  "Not change the kind of dot(&2)"})
            ->trigger();
        QCOMPARE(Panel(form, 0),
                 QStringLiteral("  Expand/Contract (Dot kind changeless)[Same scale on W,H]"));
        // Each Control press toggles between the same and separate scale on W and H, and the
        // label's leading spaces change with it. The second press restores the same-scale rule.
        QTest::keyClick(&form, Qt::Key_Control);
        QCOMPARE(Panel(form, 0),
                 QStringLiteral("Expand/Contract (Dot kind changeless)[Separate scale on W,H]"));
        QCOMPARE(Panel(form, 2),
                 QStringLiteral("Fix a vertex of the rectangle area. Ctrl-key to make the "
                                "same scale."));
        QTest::keyClick(&form, Qt::Key_Control);
        // The entire-area button takes the whole page as the area and skips the corner clicks.
        // Click state goes straight to 2 with all 25 dots drawn as picked.
        Find<QToolButton>(form, "ZenikiSB")->click();
        QCOMPARE(form.ClickState(), 2);
        QCOMPARE(form.Page().DrawnDots().Count(), 25);
        // Cancelling at this point leaves the page untouched.
        RightPressAt(form, 10, 10);
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(25));
    }

    void KindWindowAndItsBrush() {
        TForm1 form;
        ShowForm(form, false);
        PutBlock(form.Page());
        MenuItem(form, "ModificationM",
                 {"Change the kind of dot(&B)", "Convert in small areas continuously(&2)"})
            ->trigger();
        TTenshuHenkouForm* window = form.TenshuHenkouForm();
        QVERIFY(window->isVisible());
        // Index 1 of the combo box is the continuous small-area conversion that the menu item
        // asked for.
        QCOMPARE(Find<QComboBox>(*window, "HenkouCB")->currentIndex(), 1);
        QCOMPARE(
            Panel(form, 2),
            QStringLiteral("Left click : Process,  Right click : Inverse treatment,  Drag OK"));
        Find<QRadioButton>(*window, "Moto2")->click();
        Find<QRadioButton>(*window, "Ato5")->click();
        // The interval sets the half-size of the converted square. Around (100, 200) it covers x
        // 99 to 101 and y 199 to 201, so (102, 202) falls outside it.
        form.Tools()->SelectInterval(1);
        const int before = form.UndoPosition();
        // A press converts the square of half-size 1 around the pointer: M to LL.
        QTest::mousePress(Image(form), Qt::LeftButton, {}, PixelOf(form, 100, 200));
        QTest::mouseRelease(Image(form), Qt::LeftButton, {}, PixelOf(form, 100, 200));
        QCOMPARE(form.Page().Cell(101, 201), kDotLL);
        QCOMPARE(form.Page().Cell(102, 202), kDotL);
        // The press and the release together add one undo step.
        QCOMPARE(form.UndoPosition(), before + 1);
        // The right button does the inverse.
        QTest::mousePress(Image(form), Qt::RightButton, {}, PixelOf(form, 100, 200));
        QTest::mouseRelease(Image(form), Qt::RightButton, {}, PixelOf(form, 100, 200));
        QCOMPARE(form.Page().Cell(101, 201), kDotM);
        // The combo box enters the area mode; another tool hides the window.
        Find<QComboBox>(*window, "HenkouCB")->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which only follows user interaction in Qt, so
        // the signal is sent by hand to run the window's handler.
        emit Find<QComboBox>(*window, "HenkouCB")->activated(0);
        QCOMPARE(form.ToolMode(), Code(ToolModeId::ChangeKind));
        QVERIFY(window->isVisible());
        PressTool(form, Code(ToolModeId::Line));
        QVERIFY(!window->isVisible());
    }

    void ClearDialogAndItsUndo() {
        TForm1 form;
        ShowForm(form, false);
        PutBlock(form.Page());
        form.Tools()->SelectDotKind(kDotL);
        Find<QToolButton>(form, "SizeGenteiSB3")->click();
        TZenikiShoukyoForm* dialog = form.ZenikiShoukyoForm();
        bool checkedExceptL = false;
        bool undoDisabledAfterUse = false;
        int dotsAfterClear = -1;
        // The dialog blocks inside the button's click, and this zero-delay timer runs the lambda
        // within the dialog's own event loop. QVERIFY inside a lambda would only return from the
        // lambda, so results go into these flags and are checked afterwards.
        QTimer::singleShot(0, dialog, [&] {
            // Opened on the filter's button: all but L.
            checkedExceptL = Find<QRadioButton>(*dialog, "TT124RB")->isChecked();
            Find<QPushButton>(*dialog, "ZenikiShoukyoJikkouB")->click();
            // Clearing all kinds except L leaves the single L dot.
            dotsAfterClear = int(DotsOf(form.Page()).size());
            Find<QPushButton>(*dialog, "ModosuB")->click();
            // The undo button serves once and is disabled after use.
            undoDisabledAfterUse = !Find<QPushButton>(*dialog, "ModosuB")->isEnabled();
            Find<QPushButton>(*dialog, "CanselB")->click();
        });
        Find<QToolButton>(form, "ZenikiShoukyoSB")->click();
        QVERIFY(checkedExceptL);
        QCOMPARE(dotsAfterClear, 1);
        QVERIFY(undoDisabledAfterUse);
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(25));
        // Closing the dialog returns the window to the basic mode of the drawing settings.
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
    }

    void ScriptGivesWhatTheWindowDoes() {
        const QString vixo = QCoreApplication::applicationDirPath() + QStringLiteral("/vixo");
        // The test needs the vixo command-line program in the test binary's own folder.
        QVERIFY2(QFileInfo::exists(vixo), "vixo is built next to the tests");
        const std::string start = env->WriteFile("start.svxo", "VIXOA4,0,0\r\n2");
        {
            // The start document: the block as a figure-free page.
            DotPage page;
            PutBlock(page);
            // SaveDocument writes the block page over the file just created at the same path, and
            // that page becomes the script's starting document.
            QVERIFY(SaveDocument(page, start, false).outcome != SaveOutcome::Failed);
        }
        // Each script line matches a step the window replays below: a mirror copy, a copy, a
        // polygon rotated about (260, 300), and finally the L dots erased across the whole page.
        const std::string script = env->WriteFile("areas.txt",
                                                  "view landscape\n"
                                                  "target all\n"
                                                  "area rect 99 199 105 205\n"
                                                  "mirror-copy 140 300\n"
                                                  "copy 300 300\n"
                                                  "area polygon 290 290 320 290 290 320\n"
                                                  "rotate-around 260 300 260 350\n"
                                                  "kind L\ntarget selected\n"
                                                  "area rect 0 0 599 909\n"
                                                  "erase\n");
        const std::string out = env->Path("edited.svxo");
        QProcess run;
        run.start(vixo, {QStringLiteral("draw"), QStringLiteral("--from"),
                         QString::fromStdString(start), QString::fromStdString(script),
                         QStringLiteral("-o"), QString::fromStdString(out)});
        // Waits up to a minute for the program before the test fails.
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        auto drawn = std::make_unique<DotPage>();
        QVERIFY(LoadDocument(*drawn, out));
        auto unchanged = std::make_unique<DotPage>();
        QVERIFY(LoadDocument(*unchanged, start));
        // The start file still holds 25 dots, so the run wrote only to the -o file.
        QCOMPARE(DotsOf(*unchanged).size(), std::size_t(25));

        TForm1 form;
        form.OpenByPath(QString::fromStdString(start));
        // Landscape matches the script's first line, "view landscape".
        ShowForm(form, true);
        form.Tools()->SelectDotKind(kDotM);
        Find<QToolButton>(form, "SizeGenteiSB2")->click();
        PressTool(form, Code(ToolModeId::LineSymmetricCopy));
        ClickAt(form, 99, 199);
        ClickAt(form, 105, 205);
        ClickAt(form, 140, 300);
        // The mirror copy, like copy, stays waiting for more destinations, and the right press
        // ends it before the next tool.
        RightPressAt(form, 10, 10);
        PressTool(form, Code(ToolModeId::Copy));
        ClickAt(form, 99, 199);
        ClickAt(form, 105, 205);
        ClickAt(form, 300, 300);
        RightPressAt(form, 10, 10);
        Find<QToolButton>(form, "PolySB")->click();
        PressTool(form, Code(ToolModeId::RotateFree));
        ClickAt(form, 290, 290);
        ClickAt(form, 320, 290);
        ClickAt(form, 290, 320);
        // The fourth click returns to the first vertex and closes the triangle. The next two
        // clicks give the centre and the pointer for the free rotation.
        ClickAt(form, 290, 290);
        ClickAt(form, 260, 300);
        ClickAt(form, 260, 350);
        QCOMPARE(form.ClickState(), 0);
        form.Tools()->SelectDotKind(kDotL);
        Find<QToolButton>(form, "SizeGenteiSB1")->click();
        Find<QToolButton>(form, "ChouhouSB")->click();
        PressTool(form, Code(ToolModeId::EraseArea));
        Find<QToolButton>(form, "ZenikiSB")->click();

        QCOMPARE(DotsOf(form.Page()), DotsOf(*drawn));
        // Equal dot lists could also come from two unedited pages; more than 25 dots shows the
        // edits actually added something.
        QVERIFY(DotsOf(*drawn).size() > 25);
    }
};

// QTEST_MAIN provides main() with an application object; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(AreaEditingTest)
#include "AreaEditingTest.moc"
