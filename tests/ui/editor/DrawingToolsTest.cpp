// The drawing tools driven by real mouse events on the page image: figures in both
// orientations against the same figures committed by the core, the registry and the undo
// chain, previews that leave no trace, right-click cancels, the spline's limit, grid snapping,
// the point-of-dot rule and the prompts.
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "FigureTools.h"
#include "ToolTestSupport.h"
#include "Wakusettei.h"
#include "figures/FigureCommit.h"

using namespace vixo;
using namespace vixo::test;

namespace {

// The dots and the record the core commits for a figure on an empty page.
struct Expected {
    // Each dot as a triple of ints, in the order DotsOf gives them; the whole vector is compared
    // against the form's page, so both the set of dots and their order must match.
    std::vector<std::array<int, 3>> dots;
    // The registry entry at index 0, which is the only figure committed on the fresh page.
    RegisteredFigure record{};
};

// The table window's counts, set in its boxes as the user does.
void SetTableCounts(TForm1& form, int rows, int columns) {
    // Setting the values on the found spin boxes fires their change signals, so the table window
    // reacts as it would to input. The first box takes the row count and the second takes the
    // column count.
    Find<QSpinBox>(*form.WakuSetteiForm(), "YokoUD")->setValue(rows);
    Find<QSpinBox>(*form.WakuSetteiForm(), "TateUD")->setValue(columns);
}

// Builds the reference result by committing the figure straight through the core on a new page,
// with no form and no mouse involved. Any difference seen later on the form's page therefore comes
// from the tool path.
Expected CoreCommit(const Figure& figure, DrawingParameters parameters) {
    auto page = std::make_unique<DotPage>();
    CommitContext context{*page, {}, 1, CentreDots{}};
    CommitFigure(context, parameters, figure);
    // Reads back the dots and the first registry entry before the page goes out of scope with the
    // unique_ptr.
    return {DotsOf(*page), page->Registry().Entry(0)};
}

// A mode as another window plugs it in: it records what the dispatcher hands it.
class RecordingMode : public ToolModeHandler {
public:
    // Hands the form to the base class; Click and RightPress below reach it as form_ to change the
    // click state.
    explicit RecordingMode(TForm1& form) : ToolModeHandler(form) {}
    // Returns the same name for any mode number. The dispatch test reads it back from StatusPanel0
    // with two leading spaces.
    QString Name(int) const override { return QStringLiteral("Recorder"); }
    // Writes the state number into the prompt, so the test can watch the click state through
    // StatusPanel2 as "state 0" and "state 1".
    QString Prompt(int, int state) const override { return QStringLiteral("state %1").arg(state); }
    // Opts out of grid snapping. With the grid on, the click at (16, 46) still reaches this mode
    // unchanged, although in line mode that point snaps to (31, 31).
    bool SnapsToGrid(int) const override { return false; }
    void Enter(int mode) override { log << QStringLiteral("enter %1").arg(mode); }
    void Leave(int mode) override { log << QStringLiteral("leave %1").arg(mode); }
    void LeftPress(int, PagePoint p) override {
        log << QStringLiteral("press %1,%2").arg(p.x).arg(p.y);
    }
    void Click(int, PagePoint p) override {
        log << QStringLiteral("click %1,%2").arg(p.x).arg(p.y);
        // Moves the form to click state 1. The form's prompt then shows "state 1" through Prompt
        // above.
        form_.SetClickState(1);
    }
    void Release(int) override { log << QStringLiteral("release"); }
    void RightPress(int, PagePoint) override {
        log << QStringLiteral("right");
        // Resets the click state to 0, as a cancel does in the built-in tools.
        form_.SetClickState(0);
    }
    // Every call in arrival order. The test compares the whole list at the end, so one extra or
    // missing event fails it.
    QStringList log;
};

}  // namespace

class DrawingToolsTest : public QObject {
    Q_OBJECT
private:
    // Made new in init and destroyed in cleanup, so the dialogs recorded by one test and its Path
    // do not carry over into the next test.
    std::unique_ptr<EditorEnvironment> env;

    // The prompt lives in the status panel named StatusPanel2; many tests compare it against exact
    // strings.
    QString Prompt(TForm1& form) { return Find<QLabel>(form, "StatusPanel2")->text(); }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // One row per figure mode in both orientations. Two-point figures get two clicks and
    // three-point figures get three. The code column is the expected first field of the committed
    // record; the line and the hv line both expect 101.
    void FiguresDrawnWithTheMouse_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<int>("code");
        const QList<QPoint> two = {{100, 120}, {160, 150}};
        const QList<QPoint> three = {{100, 120}, {180, 120}, {140, 150}};
        for (bool landscape : {false, true}) {
            const char* o = landscape ? "landscape" : "portrait";
            QTest::addRow("line %s", o) << landscape << 2 << two << 101;
            QTest::addRow("hv line %s", o) << landscape << 3 << two << 101;
            QTest::addRow("rectangle %s", o) << landscape << 7 << two << 103;
            QTest::addRow("lattice %s", o) << landscape << 8 << two << 104;
            QTest::addRow("circle %s", o) << landscape << 9 << two << 105;
            QTest::addRow("ellipse %s", o) << landscape << 10 << two << 106;
            QTest::addRow("arc %s", o) << landscape << 5 << three << 102;
            QTest::addRow("pie %s", o) << landscape << 11 << three << 107;
            QTest::addRow("triangle %s", o) << landscape << 20 << three << 115;
        }
    }
    // Draws each figure with real clicks and checks that the page, the registry and the undo chain
    // match a direct core commit. It also checks that no preview remains and that a single undo
    // removes the figure.
    void FiguresDrawnWithTheMouse() {
        QFETCH(bool, landscape);
        QFETCH(int, mode);
        QFETCH(QList<QPoint>, clicks);
        QFETCH(int, code);
        TForm1 form;
        ShowForm(form, landscape);
        // Presses the tool button rather than calling EnterToolMode, so the button path is
        // covered; the next check confirms it selected the mode.
        PressTool(form, mode);
        QCOMPARE(form.ToolMode(), mode);
        // The dot kind L and the interval 5 must match the {kDotL, 5, 0} passed to CoreCommit
        // below, or the dots differ even when the tool is right.
        form.Tools()->SelectDotKind(kDotL);
        form.Tools()->SelectInterval(5);
        const int before = form.UndoPosition();
        for (const QPoint& p : clicks) {
            ClickAt(form, p.x(), p.y());
            // After each click the pointer moves 7 right and 3 down, for example from (100, 120)
            // to (107, 123). The rubber band is drawn in between, and the figure must still come
            // from the clicked points and not from where the pointer ends up.
            MoveTo(form, p.x() + 7, p.y() + 3);  // the rubber band follows
        }
        // Back at state 0 after the last click means the figure was committed and the tool is
        // ready for a new one.
        QCOMPARE(form.ClickState(), 0);

        const PagePoint a{clicks[0].x(), clicks[0].y()};
        const PagePoint b{clicks[1].x(), clicks[1].y()};
        // Only three-click figures use c. Two-click rows get a default PagePoint, which their
        // builders never receive.
        const PagePoint c =
            clicks.size() > 2 ? PagePoint{clicks[2].x(), clicks[2].y()} : PagePoint{};
        Figure figure;
        // Maps each mode from the data rows to its figure builder. Every other mode has a case, so
        // only mode 20, the triangle, reaches default.
        switch (mode) {
            case 2:
                figure = LineFigure(a, b);
                break;
            case 3:
                figure = HVLineFigure(a, b);
                break;
            case 7:
                figure = RectangleFigure(a, b);
                break;
            case 8:
                figure = LatticeFigure(a, b);
                break;
            case 9:
                figure = CircleFigure(a, b);
                break;
            case 10:
                figure = EllipseFigure(a, b);
                break;
            case 5:
                figure = ArcFigure(a, b, c);
                break;
            case 11:
                figure = PieFigure(a, b, c);
                break;
            default:
                figure = TriangleFigure(a, b, c);
                break;
        }
        // Commits the same figure through the core with the same parameters for comparison.
        const Expected expected = CoreCommit(figure, {kDotL, 5, 0});
        // Guards against two empty pages comparing equal, which would pass even if the tool drew
        // nothing.
        QVERIFY(!expected.dots.empty());
        QCOMPARE(DotsOf(form.Page()), expected.dots);
        QCOMPARE(form.Page().Registry().Entry(0), expected.record);
        QCOMPARE(form.Page().Registry().Entry(0)[0], code);
        // NextIndex 1 shows exactly one registry slot was used, so the rubber band registered
        // nothing.
        QCOMPARE(form.Page().Registry().NextIndex(), 1);
        // The whole figure is one undo step, however many clicks and moves it took.
        QCOMPARE(form.UndoPosition(), before + 1);
        // A commit must leave the label named HenkouP visible.
        QVERIFY(Find<QLabel>(form, "HenkouP")->isVisible());
        // No preview is left behind: the image is what a fresh composition makes of the page.
        MoveTo(form, 300, 300);
        // copy() makes the saved image independent of whatever ComposePage does to the view's
        // image.
        const QImage shown = form.View().PageImage().copy();
        form.View().ComposePage();
        QCOMPARE(shown, form.View().PageImage());

        // Undo takes the whole figure away in one step.
        form.ModosuMClick();
        QVERIFY(DotsOf(form.Page()).empty());
    }

    // The rubber band test runs in both orientations because the view maps page cells to pixels
    // differently in each.
    void RubberBandShowsPreviewDotsAndCancelsWithoutTrace_data() {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    void RubberBandShowsPreviewDotsAndCancelsWithoutTrace() {
        QFETCH(bool, landscape);
        TForm1 form;
        ShowForm(form, landscape);
        // An S dot at (128, 100) lies on the future line from (100, 100) to (170, 100). It checks
        // that the preview does not paint over dots already on the page.
        form.Page().PutDot(128, 100, kPutPlain, kDotS);
        form.View().ComposePage();
        PressTool(form, 2);
        MoveTo(form, 100, 100);
        // The clean image is taken after the pointer has moved but before the click, so it already
        // holds whatever the pointer alone shows. It is the image a cancel must restore.
        const QImage clean = form.View().PageImage().copy();
        ClickAt(form, 100, 100);
        QCOMPARE(form.ClickState(), 1);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the end point."));
        MoveTo(form, 170, 100);
        // Preview dots in the preview colour; the dot already there keeps its colour.
        const QRgb preview = form.View().colours.preDrawn | 0xFF000000u;
        QCOMPARE(PixelOfCell(form, 100, 100), preview);
        QCOMPARE(PixelOfCell(form, 170, 100), preview);
        // (128, 100) lies inside the band, yet it shows the S dot's colour and not the preview
        // colour.
        QCOMPARE(PixelOfCell(form, 128, 100), form.View().colours.dotS | 0xFF000000u);
        // StatusPanel1 shows the fixed start and the current pointer. Only the prefix is checked,
        // since more text can follow.
        QVERIFY(Find<QLabel>(form, "StatusPanel1")
                    ->text()
                    .startsWith(QStringLiteral(" ( 100 , 100 ) -> ( 170 , 100 )")));
        MoveTo(form, 150, 140);
        // Moving the pointer erases the old band: the former end (170, 100) shows background
        // again.
        QCOMPARE(PixelOfCell(form, 170, 100), form.View().colours.background | 0xFF000000u);
        // A view change redraws the rubber band, which still erases cleanly afterwards.
        form.RefreshView();
        QCOMPARE(PixelOfCell(form, 150, 140), preview);
        // A right press in stage one cancels entirely. The state and prompt reset, the image
        // equals the clean one and nothing is registered.
        RightPressAt(form, 150, 140);
        QCOMPARE(form.ClickState(), 0);
        QCOMPARE(Prompt(form), QStringLiteral("Fix a starting point."));
        QCOMPARE(form.View().PageImage(), clean);
        QCOMPARE(form.Page().Registry().UsedCount(), 0);
    }

    // The arc takes three clicks: start, end and width. A right click in the third stage only goes
    // back to choosing the end.
    void ArcRightClickInSecondStageKeepsTheStart() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, 5);
        QCOMPARE(Prompt(form), QStringLiteral("Fix a starting point."));
        ClickAt(form, 100, 100);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the end point."));
        ClickAt(form, 200, 100);
        // State 2 after two clicks is the width stage.
        QCOMPARE(form.ClickState(), 2);
        MoveTo(form, 150, 140);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the width of arc."));
        RightPressAt(form, 150, 140);
        QCOMPARE(form.ClickState(), 1);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the end point."));
        // The new end (100, 200) replaces the discarded (200, 100), and (140, 150) fixes the
        // width.
        ClickAt(form, 100, 200);
        ClickAt(form, 140, 150);
        // Fields 3, 5 and 6 hold 100, 100 and 200, which are the start x and the new end. The
        // discarded end would have put 200 in field 5.
        QCOMPARE(form.Page().Registry().Entry(0)[3], 100);
        QCOMPARE(form.Page().Registry().Entry(0)[5], 100);
        QCOMPARE(form.Page().Registry().Entry(0)[6], 200);
        // Right click in the first stage cancels.
        ClickAt(form, 300, 300);
        RightPressAt(form, 320, 300);
        QCOMPARE(form.ClickState(), 0);
    }

    // The polyline (mode 4) and the polyarc (mode 6) chain segments from each last point. Ctrl
    // adds a closing piece back to the chain's first point.
    void PolylineAndPolyarcChainsCloseWithCtrl() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, 4);
        ClickAt(form, 100, 100);
        ClickAt(form, 200, 100);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the relay point. (Right click : Exit)"));
        MoveTo(form, 200, 200);
        // The panel measures from the last fixed point (200, 100) to the pointer (200, 200): dx 0
        // and dy 100 give L=100 and an angle of 90.0.
        QCOMPARE(Find<QLabel>(form, "StatusPanel1")->text(),
                 QStringLiteral(" ( 200 , 100 ) -> ( 200 , 200 )   Angle=90.0-degree  L=100"));
        ClickAt(form, 200, 200);
        // Taken after the third click, so the check below counts only what the Ctrl close adds.
        const int undoBefore = form.UndoPosition();
        QTest::keyClick(&form, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(form.ClickState(), 0);
        // Two clicked segments, (100,100)-(200,100) and (200,100)-(200,200), fill entries 0 and 1.
        // The closing segment is entry 2, so NextIndex is 3.
        QCOMPARE(form.Page().Registry().NextIndex(), 3);
        const RegisteredFigure closing = form.Page().Registry().Entry(2);
        // Fields 3 to 6 are the closing segment from the last point (200, 200) back to the start
        // (100, 100).
        QCOMPARE((std::array<int, 4>{closing[3], closing[4], closing[5], closing[6]}),
                 (std::array<int, 4>{200, 200, 100, 100}));
        QCOMPARE(form.UndoPosition(), undoBefore + 1);

        PressTool(form, 6);
        ClickAt(form, 300, 300);
        ClickAt(form, 400, 300);
        MoveTo(form, 350, 330);
        // The arc needs an end click and then a width click. After the width, state 1 means the
        // next arc starts from the end (400, 300).
        ClickAt(form, 350, 330);  // first arc; the chain goes on from (400, 300)
        QCOMPARE(form.ClickState(), 1);
        ClickAt(form, 400, 400);
        MoveTo(form, 420, 350);
        ClickAt(form, 420, 350);  // second arc
        QCOMPARE(form.ClickState(), 1);
        QTest::keyClick(&form, Qt::Key_Control, Qt::ControlModifier);
        // Ctrl fixes the closing arc's end at the chain start and jumps to the width stage. The
        // checks expect state 2 with previewState 20.
        QCOMPARE(form.ClickState(), 2);
        QCOMPARE(form.Tool().previewState, 20);
        ClickAt(form, 330, 380);  // the closing arc back to (300, 300) ends the chain
        QCOMPARE(form.ClickState(), 0);
        // The polyline used entries 0 to 2 and the two arcs 3 and 4, so the closing arc is entry
        // 5.
        const RegisteredFigure last = form.Page().Registry().Entry(5);
        QCOMPARE(last[0], int(kFigureArc));
        // The closing arc runs from the second arc's end (400, 400) to the chain start (300, 300).
        QCOMPARE((std::array<int, 4>{last[3], last[4], last[5], last[6]}),
                 (std::array<int, 4>{400, 400, 300, 300}));
    }

    void TriangleCompletesEquilaterallyWithCtrl() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, 20);
        ClickAt(form, 100, 200);
        ClickAt(form, 200, 200);
        QCOMPARE(Prompt(form),
                 QStringLiteral("Fix the size or the shape. Ctrl-key : Equilateral triangle"));
        MoveTo(form, 150, 120);
        // Ctrl completes the triangle from the base (100,200)-(200,200) and the pointer (150, 120)
        // without a third click.
        QTest::keyClick(&form, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(form.ClickState(), 0);
        const RegisteredFigure record = form.Page().Registry().Entry(0);
        // The expected apex comes from the same helper the test trusts for the geometry. Fields 7
        // and 8 must hold it.
        const PagePoint third = EquilateralThirdVertex({100, 200}, {200, 200}, {150, 120});
        QCOMPARE(record[0], int(kFigureTriangle));
        QCOMPARE(record[7], third.x);
        QCOMPARE(record[8], third.y);
        // The pointer at y 120 is above the base at y 200, and the apex must land on that side
        // too.
        QVERIFY(third.y < 200);
    }

    void TableUsesTheSettingsWindowCounts() {
        TForm1 form;
        ShowForm(form, true);
        PressTool(form, 12);
        // Entering the table mode by its button opens the settings window with its title.
        QVERIFY(form.WakuSetteiForm()->isVisible());
        QCOMPARE(form.WakuSetteiForm()->windowTitle(), QStringLiteral(" Setting of 'table'"));
        // Four rows and two columns are set before the clicks, so the record must carry these
        // counts and not the defaults.
        SetTableCounts(form, 4, 2);
        ClickAt(form, 100, 100);
        ClickAt(form, 200, 180);
        const RegisteredFigure record = form.Page().Registry().Entry(0);
        // Landscape: the rows divide x, the columns y.
        QCOMPARE(record[7], 4);
        QCOMPARE(record[8], 2);
        // Switching to another tool hides the settings window again.
        PressTool(form, 2);
        QVERIFY(!form.WakuSetteiForm()->isVisible());
    }

    void TableWindowKeysAndDrawingMenu() {
        TForm1 form;
        ShowForm(form, false);
        // The menu item named Wakusen must select mode 12, press its tool button and open the
        // table window, like the button does.
        QAction* item = form.findChild<QAction*>(QStringLiteral("Wakusen"));
        QVERIFY(item);
        item->trigger();
        QCOMPARE(form.ToolMode(), 12);
        QVERIFY(form.Tools()->ModeButton(12)->isChecked());
        TWakuSetteiForm* table = form.WakuSetteiForm();
        QVERIFY(table->isVisible());
        // The grid picture follows the counts.
        const QLabel* grid = Find<QLabel>(*table, "Image1");
        auto* rows = Find<QSpinBox>(*table, "YokoUD");
        // The grid picture is captured before the column count changes, so the change can be seen.
        const QImage three = grid->pixmap().toImage();
        Find<QSpinBox>(*table, "TateUD")->setValue(5);
        QVERIFY(grid->pixmap().toImage() != three);
        // The row box is limited to 1 through 20.
        QCOMPARE(rows->maximum(), 20);
        QCOMPARE(rows->minimum(), 1);
        // F10 in the table window is the main window's overwrite save.
        form.Page().PutDot(3, 4, kPutPlain, kDotM);
        QTest::keyClick(table, Qt::Key_F10);
        // F10 in the table window saved the page, because it is no longer modified and the file
        // exists in the environment's directory. The table window stays open.
        QVERIFY(!form.Page().Modified());
        QVERIFY(FileExists(env->Path("NewSVXO.svxo")));
        QVERIFY(table->isVisible());
        // Esc in the table window returns the editor to its basic mode.
        QTest::keyClick(table, Qt::Key_Escape);
        // Esc returns to mode 1 and closes the table window.
        QCOMPARE(form.ToolMode(), 1);
        QVERIFY(!table->isVisible());
    }

    void CentreDotsFollowTheDrawingSettings() {
        TForm1 form;
        // The setting is changed before the form is shown, so the tools read it on their first
        // use.
        form.settings.drawing.circleCentreDot = 1;
        ShowForm(form, false);
        PressTool(form, 9);
        ClickAt(form, 200, 200);
        ClickAt(form, 240, 200);
        // With the setting 1, the circle's centre (200, 200) gets a hidden dot.
        QCOMPARE(form.Page().Cell(200, 200), int(kDotHidden));
        PressTool(form, 10);
        ClickAt(form, 400, 400);
        ClickAt(form, 440, 420);
        // The ellipse centre (400, 400) stays empty under the same setting.
        QCOMPARE(form.Page().Cell(400, 400), 0);
    }

    void FreehandDotsDragAndRightButtonErase() {
        TForm1 form;
        ShowForm(form, false);
        QCOMPARE(form.ToolMode(), 1);
        // Interval 6 decides which drag points get a dot below.
        form.Tools()->SelectInterval(6);
        const int before = form.UndoPosition();
        MoveTo(form, 100, 100);
        // A drag starting at (100, 100): the press puts a dot there. The move to (104, 100) is
        // only 4 away, under the interval, and gets none. The move to (110, 100) is 10 away and
        // gets one.
        QTest::mousePress(Image(form), Qt::LeftButton, {}, PixelOf(form, 100, 100));
        QTest::mouseMove(Image(form), PixelOf(form, 104, 100));
        QTest::mouseMove(Image(form), PixelOf(form, 110, 100));
        QTest::mouseRelease(Image(form), Qt::LeftButton, {}, PixelOf(form, 110, 100));
        QCOMPARE(form.Page().Cell(100, 100), int(kDotM));
        QCOMPARE(form.Page().Cell(104, 100), 0);
        QCOMPARE(form.Page().Cell(110, 100), int(kDotM));
        // The whole drag is one undo step. Freehand dots add nothing to the figure registry.
        QCOMPARE(form.UndoPosition(), before + 1);
        QCOMPARE(form.Page().Registry().UsedCount(), 0);
        // The right button takes only dots of the current kind.
        form.Page().PutDot(111, 101, kPutPlain, kDotL);
        form.Tools()->SelectDotKind(kDotM);
        RightPressAt(form, 110, 100);
        QCOMPARE(form.Page().Cell(110, 100), 0);
        QCOMPARE(form.Page().Cell(111, 101), int(kDotL));
        QCOMPARE(form.UndoPosition(), before + 2);
    }

    void FreehandMarkerSurvivesUndoWithoutTrace() {
        TForm1 form;
        // The needle cursor setting starts at 1, which the marker checks below depend on.
        QCOMPARE(form.settings.drawing.needleCursor, 1);
        ShowForm(form, false);
        ClickAt(form, 100, 100);
        QCOMPARE(form.Page().Cell(100, 100), int(kDotM));
        // The freehand marker sits at the last dot placed.
        QCOMPARE(form.Tool().marker, (PagePoint{100, 100}));
        // Backspace undoes the dot, but the marker value does not have to follow.
        QTest::keyClick(&form, Qt::Key_Backspace);
        QCOMPARE(form.Page().Cell(100, 100), 0);
        MoveTo(form, 200, 200);
        // Only the marker at the pointer differs from a clean page; recomposing redraws it.
        const QImage shown = form.View().PageImage().copy();
        form.View().ComposePage();
        // Recomposing gives the same image, so the marker is drawn by the composition itself. The
        // cell of the undone dot shows plain background.
        QCOMPARE(form.View().PageImage(), shown);
        QVERIFY(PixelOfCell(form, 100, 100) == (form.View().colours.background | 0xFF000000u));
    }

    // A stroke pressed in the margin beside the page draws or erases once it reaches the
    // page, and is one undo step like any other.
    void FreehandStrokeFromTheMarginIsOneUndoStep_data() {
        QTest::addColumn<bool>("erase");
        QTest::newRow("left button draws") << false;
        QTest::newRow("right button erases") << true;
    }
    void FreehandStrokeFromTheMarginIsOneUndoStep() {
        QFETCH(bool, erase);
        TForm1 form;
        ShowForm(form, false);
        form.Tools()->SelectInterval(6);
        // The dot at (50, 50) is placed before the stroke. The stroke must not join up with it,
        // and undo must keep it.
        ClickAt(form, 50, 50);  // one dot before the stroke
        if (erase) {
            for (int x = 0; x <= 30; ++x) form.Page().PutDot(x, 100, kPutPlain, kDotM);
            // The erase case lays a row of M dots from x 0 to 30 and snapshots them. They then
            // belong to the state before the stroke rather than to its undo step.
            form.WriteUndoSnapshot();
        }
        const auto before = DotsOf(form.Page());
        const int undoBefore = form.UndoPosition();
        const Qt::MouseButton button = erase ? Qt::RightButton : Qt::LeftButton;
        // The press is at x -10, in the margin left of the page.
        MoveTo(form, -10, 100);
        QTest::mousePress(Image(form), button, {}, PixelOf(form, -10, 100));
        // x -4 is still in the margin and x 3 is the first point on the page. Seven is 4 from 3,
        // under the interval 6, so it is skipped. Nine, 15 and 21 are each 6 apart.
        for (int x : {-4, 3, 7, 9, 15, 21}) QTest::mouseMove(Image(form), PixelOf(form, x, 100));
        QTest::mouseRelease(Image(form), button, {}, PixelOf(form, 21, 100));
        const auto after = DotsOf(form.Page());
        if (erase) {
            // In the erase case, every cell the stroke crossed, x 0 to 25, is empty.
            for (int x = 0; x <= 25; ++x) QCOMPARE(form.Page().Cell(x, 100), 0);
        } else {
            // The stroke starts where it reaches the page, not from the dot at (50, 50).
            for (int x : {3, 9, 15, 21}) QCOMPARE(form.Page().Cell(x, 100), int(kDotM));
            QCOMPARE(form.Page().Cell(7, 100), 0);
        }
        QCOMPARE(form.UndoPosition(), undoBefore + 1);
        // Undo returns to the page before the stroke, and Shift+Backspace redoes it back to the
        // page after it.
        QTest::keyClick(&form, Qt::Key_Backspace);
        QCOMPARE(DotsOf(form.Page()), before);
        QTest::keyClick(&form, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(DotsOf(form.Page()), after);
    }

    // A preview comes off exactly as it was drawn, whatever changed in between.
    void PreviewsRemoveExactlyWhatTheyDrew_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("change");
        QTest::newRow("table counts") << 12 << "counts";
        QTest::newRow("line interval") << 2 << "interval";
        QTest::newRow("arc dot kind") << 5 << "kind";
        QTest::newRow("spline interval") << 19 << "interval";
        QTest::newRow("freehand marker interval") << 1 << "interval";
    }
    void PreviewsRemoveExactlyWhatTheyDrew() {
        QFETCH(int, mode);
        QFETCH(QString, change);
        TForm1 form;
        ShowForm(form, false);
        // An L dot at (150, 140) sits under the previews, so erasing a preview must restore it and
        // not clear it.
        form.Page().PutDot(150, 140, kPutPlain, kDotL);
        form.View().ComposePage();
        // Entering by EnterToolMode also sets up the table window for mode 12, which
        // SetTableCounts needs.
        form.EnterToolMode(mode);
        form.Tools()->SelectInterval(3);
        // Each mode needs a different number of clicks before its preview shows. Freehand needs
        // none. The arc needs a second click to reach its width stage. The spline's click at the
        // pointer adds a relay point.
        if (mode != 1) ClickAt(form, 100, 100);
        if (mode == 5) ClickAt(form, 200, 120);
        MoveTo(form, 180, 160);
        if (mode == 19) ClickAt(form, 180, 160);
        const QImage drawn = form.View().PageImage().copy();
        if (change == "counts") {
            SetTableCounts(form, 7, 9);
        } else if (change == "interval") {
            form.Tools()->SelectInterval(11);
        } else {
            form.Tools()->SelectDotKind(kDotLL);
        }
        // Nothing is redrawn by the change itself.
        QCOMPARE(form.View().PageImage(), drawn);
        MoveTo(form, 230, 200);
        if (mode == 19) ClickAt(form, 230, 200);
        // What shows now is what a fresh composition with the current preview shows.
        const QImage shown = form.View().PageImage().copy();
        // The pointer moved, so the image must change. Otherwise the recomposition check below
        // would prove nothing.
        QVERIFY(shown != drawn);
        form.View().ComposePage();
        // The new image matches a fresh composition. The old preview was therefore removed with
        // the settings it was drawn with, and the new one drawn with the current settings.
        QCOMPARE(form.View().PageImage(), shown);
    }

    void DragReleasedOutsideThePageImageIsNoClick() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, 2);
        // Forty pixels left of the image widget, in widget coordinates, so the release falls
        // outside the image entirely.
        const QPoint outside(-40, Image(form)->height() / 2);
        // From click state 0 and from click state 1: the state stays, nothing is drawn.
        for (int state : {0, 1}) {
            // The second pass starts from state 1, with a start fixed at (100, 100).
            if (state == 1) ClickAt(form, 100, 100);
            QCOMPARE(form.ClickState(), state);
            MoveTo(form, 150, 120);
            QTest::mousePress(Image(form), Qt::LeftButton, {}, PixelOf(form, 150, 120));
            QTest::mouseMove(Image(form), outside);
            QTest::mouseRelease(Image(form), Qt::LeftButton, {}, outside);
            QCOMPARE(form.ClickState(), state);
            QVERIFY(DotsOf(form.Page()).empty());
            QCOMPARE(form.Page().Registry().UsedCount(), 0);
        }
        // Released in the page margin it is still a click (dots off the page are dropped).
        ClickAt(form, -5, 120);
        QCOMPARE(form.ClickState(), 0);
        QCOMPARE(form.Page().Registry().UsedCount(), 1);
        // Field 5, the end x, keeps the off-page -5 even though the dots there are dropped.
        QCOMPARE(form.Page().Registry().Entry(0)[5], -5);
    }

    void SplineRefusesTheFiftyFirstPointAndCloses() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, 19);
        QCOMPARE(Prompt(form), QStringLiteral("Fix a starting point."));
        // Fifty points in two rows of 25. For example, i=0 gives (20, 100), i=1 gives (30, 108),
        // and i=49 gives (260, 148).
        for (int i = 0; i < 50; ++i)
            ClickAt(form, 20 + 10 * (i % 25), 100 + 40 * (i / 25) + (i % 2) * 8);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the relay point. (Click on the end : Exit, "
                                              "Click on the start : Closed curve"));
        // A 51st point is refused with a single warning, and the curve stays open in state 1 with
        // nothing drawn yet.
        ClickAt(form, 300, 300);
        QCOMPARE(env->dialogs->asked.size(), std::size_t(1));
        QCOMPARE(env->dialogs->asked[0].text, QStringLiteral("Stop to make line longer."));
        QCOMPARE(env->dialogs->asked[0].title, QStringLiteral("Attention"));
        QVERIFY(env->dialogs->asked[0].icon == Dialogs::Icon::None);
        QCOMPARE(env->dialogs->asked[0].buttons, int(Dialogs::Ok));
        QCOMPARE(form.ClickState(), 1);
        QVERIFY(DotsOf(form.Page()).empty());
        // Right click drops the last point; a click near the start closes the curve.
        RightPressAt(form, 300, 300);
        const int before = form.UndoPosition();
        // (22, 101) lies next to the start (20, 100), so the click closes the curve. The curve is
        // one undo step and adds no registry entry.
        ClickAt(form, 22, 101);
        QCOMPARE(form.ClickState(), 0);
        QVERIFY(!DotsOf(form.Page()).empty());
        QCOMPARE(form.UndoPosition(), before + 1);
        QCOMPARE(form.Page().Registry().UsedCount(), 0);
    }

    void GridSnapping_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("snapped");
        // With grid interval 31: 15 is nearer 0 than 31, and 47 is 15 from 62 but 16 from 31, so
        // the point becomes (0, 62).
        QTest::newRow("line 15,47") << 2 << QPoint(15, 47) << QPoint(0, 62);
        // 16 is 15 from 31, and 46 is 15 from 31 but 16 from 62, so the point becomes (31, 31).
        QTest::newRow("line 16,46") << 2 << QPoint(16, 46) << QPoint(31, 31);
        QTest::newRow("spline") << 19 << QPoint(16, 46) << QPoint(31, 31);
        QTest::newRow("freehand is never snapped") << 1 << QPoint(16, 46) << QPoint(16, 46);
    }
    void GridSnapping() {
        QFETCH(int, mode);
        QFETCH(QPoint, at);
        QFETCH(QPoint, snapped);
        TForm1 form;
        ShowForm(form, false);
        form.SetGridFunction(kGridOn);
        form.SetGridInterval(31);
        form.EnterToolMode(mode);
        MoveTo(form, at.x(), at.y());
        // The tool's pointer holds the snapped point that a click would use.
        QCOMPARE(form.Tool().pointer, (PagePoint{snapped.x(), snapped.y()}));
        // The coordinate panel shows where the pointer really is.
        QCOMPARE(Find<QLabel>(form, "StatusPanel1")->text(),
                 QStringLiteral("    ( %1 , %2 )").arg(at.x()).arg(at.y()));
    }

    void PointOfDotRule_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("grid");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QPoint>("expected");
        // The pointer position used in every row. A row expecting it means no dot was taken.
        const QPoint at(53, 52);
        QTest::newRow("portrait line")
            << false << 2 << 2 << true << QPoint(50, 50) << QPoint(50, 50);
        // The dot (47, 50) is 6 left of the pointer and is not taken.
        QTest::newRow("outside the square") << false << 2 << 2 << true << QPoint(47, 50) << at;
        // In landscape the dot (50, 56) below the pointer is taken, and the dot (50, 50) above it
        // is not.
        QTest::newRow("landscape looks the other way")
            << true << 2 << 2 << true << QPoint(50, 56) << QPoint(50, 56);
        QTest::newRow("landscape ignores above") << true << 2 << 2 << true << QPoint(50, 50) << at;
        QTest::newRow("off with Off") << false << 2 << 2 << false << QPoint(50, 50) << at;
        // With grid value 0 the dot is ignored and the pointer goes to (62, 62).
        QTest::newRow("off with Grid ON")
            << false << 2 << 0 << true << QPoint(50, 50) << QPoint(62, 62);
        QTest::newRow("never in freehand") << false << 1 << 2 << true << QPoint(50, 50) << at;
        QTest::newRow("spline") << false << 19 << 2 << true << QPoint(50, 50) << QPoint(50, 50);
    }
    void PointOfDotRule() {
        QFETCH(bool, landscape);
        QFETCH(int, mode);
        QFETCH(int, grid);
        QFETCH(bool, on);
        QFETCH(QPoint, dot);
        QFETCH(QPoint, expected);
        TForm1 form;
        ShowForm(form, landscape);
        form.SetGridFunction(grid);
        form.Page().PutDot(dot.x(), dot.y(), kPutPlain, kDotS);
        form.Tools()->SelectInterval(6);
        form.EnterToolMode(mode);
        QAction* item =
            form.findChild<QAction*>(on ? QStringLiteral("N27") : QStringLiteral("N29"));
        QVERIFY(item);
        item->trigger();
        QCOMPARE(form.Tools()->PointOfDotButton()->isChecked(), on);
        MoveTo(form, 53, 52);
        QCOMPARE(form.Tool().pointer, (PagePoint{expected.x(), expected.y()}));
        // The panel shows where a click lands; a marker shows the dot it snaps to.
        const bool snapped = grid != 0 && expected != QPoint(53, 52);
        const QPoint shown = snapped ? expected : QPoint(53, 52);
        QCOMPARE(Find<QLabel>(form, "StatusPanel1")->text(),
                 QStringLiteral("    ( %1 , %2 )").arg(shown.x()).arg(shown.y()));
        QCOMPARE(form.SnapMarkerShown(), snapped);
        // Away from every dot the marker goes.
        MoveTo(form, 300, 300);
        QVERIFY(!form.SnapMarkerShown());
    }

    void PluggedInModeReceivesTheDispatchedEvents() {
        TForm1 form;
        ShowForm(form, false);
        // The registry takes ownership. The raw pointer is kept only to read the log after the
        // mode has been switched away.
        auto owned = std::make_unique<RecordingMode>(form);
        RecordingMode* mode = owned.get();
        form.ToolModes().Register({28}, std::move(owned));
        // The grid is on, so the unsnapped click below shows that SnapsToGrid is consulted.
        form.SetGridFunction(kGridOn);
        form.EnterToolMode(28);
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("  Recorder"));
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(), QStringLiteral("state 0"));
        ClickAt(form, 16, 46);  // not snapped: the mode said so
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(), QStringLiteral("state 1"));
        // At x 700 the press is off the page. The mode gets no "right" but still logs the release,
        // and the state stays 1.
        RightPressAt(form, 700, 20);  // off the page: no press reaches the mode
        QCOMPARE(form.ClickState(), 1);
        RightPressAt(form, 20, 20);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(), QStringLiteral("state 0"));
        form.EnterToolMode(2);
        // Each left click is logged as press, click and release. The off-page right press adds
        // only a release. Leaving for mode 2 calls Leave with 28.
        QCOMPARE(mode->log, (QStringList{"enter 28", "press 16,46", "click 16,46", "release",
                                         "release", "right", "release", "leave 28"}));
    }

    void ModeEntryPressesItsButtonAndShowsNameAndPrompt_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prompt");
        // Name and prompt for several modes. Mode 31 has no tool button and shows the name NON.
        QTest::newRow("1") << 1 << "Freehand"
                           << "Left click : Dot,  Right click : Erase,  Drag OK";
        QTest::newRow("4") << 4 << "Polyline"
                           << "Fix a starting point.";
        QTest::newRow("8") << 8 << "Lattice"
                           << "Fix a vertex of the rectangle area.";
        QTest::newRow("9") << 9 << "Circle"
                           << "Specify the center.";
        QTest::newRow("12") << 12 << "Table"
                            << "Fix a vertex.";
        QTest::newRow("19") << 19 << "Spline curve"
                            << "Fix a starting point.";
        QTest::newRow("31") << 31 << "NON"
                            << "Select a drawing mode.";
    }
    void ModeEntryPressesItsButtonAndShowsNameAndPrompt() {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, prompt);
        TForm1 form;
        // The mode is entered on a form that was never shown; the panels and buttons update
        // anyway.
        form.EnterToolMode(mode);
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("  ") + name);
        QCOMPARE(Prompt(form), prompt);
        // Only modes with a tool button are checked. ModeButton can return null, and mode 31 may
        // be such a case.
        if (QToolButton* button = form.Tools()->ModeButton(mode)) QVERIFY(button->isChecked());
        // A menu-only mode leaves no tool button pressed.
        form.EnterToolMode(17);
        for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20}) {
            QVERIFY(!form.Tools()->ModeButton(m)->isChecked());
        }
    }

    void ModeEntryResetsTheEditAndDisplayItems() {
        TForm1 form;
        auto action = [&form](const char* name) {
            auto* found = form.findChild<QAction*>(QString::fromLatin1(name));
            if (!found) qFatal("no menu item %s", name);
            return found;
        };
        // At start the Edit menu shows its form captions.
        QCOMPARE(action("ModosuM")->text(), QStringLiteral("Undo [BackSpace](&1)"));
        QCOMPARE(action("YarinaosiM")->text(), QStringLiteral("Redo [Shift＋BackSpace](&2)"));
        for (QAction* item : form.findChildren<QAction*>()) {
            if (item->text().startsWith(QStringLiteral("Display dot-represented cells"))) {
                // The display items are disabled here so the mode entry can be seen enabling them.
                item->setEnabled(false);
            }
        }
        form.EnterToolMode(2);
        // Entering a mode rewrites both captions with no space before the bracket and with an
        // ASCII plus sign.
        QCOMPARE(action("ModosuM")->text(), QStringLiteral("Undo[BackSpace](&1)"));
        QCOMPARE(action("YarinaosiM")->text(), QStringLiteral("Redo[Shift+BackSpace](&2)"));
        for (QAction* item : form.findChildren<QAction*>()) {
            if (item->text().startsWith(QStringLiteral("Display dot-represented cells"))) {
                QVERIFY(item->isEnabled());
            }
        }
        // Mode entry also gives StatusPanel0 a width of 130.
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->width(), 130);
    }

    void SelectionIndicatorFollowsTheButtons() {
        TForm1 form;
        // The defaults are the M dot kind and interval 7, and their buttons start checked.
        QCOMPARE(form.Drawing().dotKind, int(kDotM));
        QCOMPARE(form.Drawing().interval, 7);
        QVERIFY(form.Tools()->DotKindButton(kDotM)->isChecked());
        QVERIFY(form.Tools()->IntervalButton(7)->isChecked());
        const QImage before = form.Tools()->SelectionImage()->pixmap().toImage();
        form.Tools()->IntervalButton(3)->click();
        QCOMPARE(form.Drawing().interval, 3);
        // Changing the interval redraws the selection picture.
        QVERIFY(form.Tools()->SelectionImage()->pixmap().toImage() != before);
        form.Tools()->DotKindButton(kDotLL)->click();
        QCOMPARE(form.Drawing().dotKind, int(kDotLL));
        // Thirteen clicks from the starting line kind land on 0, and one more gives 1.
        for (int i = 0; i < 13; ++i) form.Tools()->LineKindButton()->click();
        QCOMPARE(form.Drawing().lineKind, 0);
        form.Tools()->LineKindButton()->click();
        QCOMPARE(form.Drawing().lineKind, 1);
        // None of these selection clicks changes the tool mode.
        QCOMPARE(form.ToolMode(), 1);
    }

    void KelmoMissingIsReported() {
        // A converter file next to the test binary would change the outcome, so the test skips
        // rather than failing.
        if (QFileInfo::exists(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/Kelmo_NQ"))) {
            QSKIP("a converter lies next to the test programs");
        }
        TForm1 form;
        form.KelmoMClick();
        // Without the converter, the menu item reports it in a single dialog.
        QCOMPARE(env->dialogs->asked.size(), std::size_t(1));
        QCOMPARE(env->dialogs->asked[0].text, QStringLiteral("Can not find 'Kelmo-NQ'."));
        QCOMPARE(env->dialogs->asked[0].title, QStringLiteral("Attention"));
    }

    void ToolPanelFitsTheSmallestWindow() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Shrinks the window to the smaller of its size hint and its minimum size. The short wait
        // lets the layout settle before measuring.
        form.resize(form.minimumSizeHint().boundedTo(form.minimumSize()));
        QTest::qWait(10);
        const QRect panel = form.Tools()->rect();
        // The lowest controls must end inside the tool panel's own rectangle.
        QVERIFY(form.Tools()->LineKindButton()->geometry().bottom() <= panel.bottom());
        QVERIFY(form.Tools()->IntervalButton(19)->geometry().bottom() <= panel.bottom());
        QVERIFY(form.Tools()->PointOfDotButton()->geometry().bottom() <= panel.bottom());
        const QByteArray shot = qgetenv("VIXO_TOOLS_SHOT");
        // When VIXO_TOOLS_SHOT names a file, a screenshot of the shrunken window is saved for
        // inspection.
        if (!shot.isEmpty()) form.grab().save(QString::fromLocal8Bit(shot));
    }
};

// Creates the application and runs every slot. init and cleanup run around each test, and each
// data row of a data-driven test.
QTEST_MAIN(DrawingToolsTest)
#include "DrawingToolsTest.moc"
