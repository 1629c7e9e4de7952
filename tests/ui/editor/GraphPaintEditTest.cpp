// Graphs, paint and figure editing driven by real mouse events: a graph against the core's
// commit in both orientations, AutoFill and the brush with the painting pattern window, and a
// figure chosen, enlarged, moved and erased through the figure-edit window.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "Paintsettei.h"
#include "ToolTestSupport.h"
#include "Zukeihenkei.h"
#include "figures/FigureCommit.h"
#include "tools/FigureEditor.h"

using namespace vixo;
using namespace vixo::test;

namespace {

// Gives the reference dots for a figure. It commits the figure through the core into a fresh
// DotPage with no window involved, so a test can compare what the mouse drew against what the core
// alone would draw. The page is owned here and freed on return; only its dot list leaves.
std::vector<std::array<int, 3>> CoreDots(const Figure& figure, DrawingParameters parameters) {
    auto page = std::make_unique<DotPage>();
    CommitContext context{*page, {}, 1, CentreDots{}};
    CommitFigure(context, parameters, figure);
    return DotsOf(*page);
}

// QComboBox::setCurrentIndex does not emit activated, because Qt sends that signal only for a
// user's choice. Emitting it by hand runs the pattern window's handler just as a real pick would.
void ChooseWay(TForm1& form, int item) {
    QComboBox* way = Find<QComboBox>(*form.PaintSetteiForm(), "NurikataCB");
    way->setCurrentIndex(item);
    emit way->activated(item);
}

// Takes a deep copy of what the view shows, then recomposes the page from its dots alone. Equality
// means no preview, rubber band or brush marker is still drawn on top of the page.
bool NoPreviewLeft(TForm1& form) {
    const QImage shown = form.View().PageImage().copy();
    form.View().ComposePage();
    return shown == form.View().PageImage();
}

}  // namespace

// Each test builds its own TForm1 and drives it with real mouse and key events, so the form's own
// handlers do the work being checked.
class GraphPaintEditTest : public QObject {
    Q_OBJECT
private:
    // Made in init and destroyed in cleanup, so every test function gets its own temporary home
    // folder and a fresh set of scripted dialogs.
    std::unique_ptr<EditorEnvironment> env;

    QString Prompt(TForm1& form) { return Find<QLabel>(form, "StatusPanel2")->text(); }
    QString Coordinates(TForm1& form) { return Find<QLabel>(form, "StatusPanel1")->text(); }

private slots:
    // Qt Test calls init before each test function and cleanup after it.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    // Runs the graph test twice, once in each orientation of the page.
    void GraphDrawnWithTheMouse_data() {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("portrait") << false;
        QTest::newRow("landscape") << true;
    }
    void GraphDrawnWithTheMouse() {
        QFETCH(bool, landscape);
        TForm1 form;
        ShowForm(form, landscape);
        PressTool(form, Code(ToolModeId::Parabola));
        QCOMPARE(Prompt(form), QStringLiteral("Fix the vertex."));
        // Sets interval 5 before the first click, so the committed graph uses the same parameters
        // as the core reference {kDotM, 5, 0} below.
        form.Tools()->SelectInterval(5);
        // Taken before the vertex click, so the later check proves that one finished graph adds
        // exactly one undo step.
        const int before = form.UndoPosition();
        ClickAt(form, 200, 300);
        QCOMPARE(Prompt(form), QStringLiteral("Fix the size or the shape."));
        MoveTo(form, 201, 330);
        // After the move to (201, 330), the same vertex and pointer give a different coefficient
        // in each orientation; the expected strings hold both.
        QCOMPARE(Coordinates(form),
                 landscape ? QStringLiteral(" Vertex=( 200 , 300 )  Coefficient=-0.03")
                           : QStringLiteral(" Vertex=( 200 , 300 )  Coefficient=-25000.00"));
        // The pointer moves to the second point before clicking there, as a real mouse would, so
        // any preview is updated first.
        MoveTo(form, 150, 240);
        ClickAt(form, 150, 240);
        // Click state 0 means the two-click sequence is over and the tool waits for a new vertex.
        QCOMPARE(form.ClickState(), 0);
        // The reference uses the same vertex, end point and orientation as the mouse did.
        const auto expected = CoreDots(
            GraphFigure(kFigureParabola, {200, 300}, {150, 240}, landscape), {kDotM, 5, 0});
        // Keeps the equality below from passing trivially on an empty or nearly empty figure.
        QVERIFY(expected.size() > 10);
        QCOMPARE(DotsOf(form.Page()), expected);
        // Slot [10]: the view it was drawn in.
        QCOMPARE(form.Page().Registry().Entry(0),
                 (RegisteredFigure{109, kDotM, 5, 200, 300, 150, 240, 0, 0, 0, landscape ? 2 : 1}));
        QCOMPARE(form.UndoPosition(), before + 1);
        MoveTo(form, 400, 400);
        // Moving away after the commit must leave no rubber-band drawing behind.
        QVERIFY(NoPreviewLeft(form));

        // A sine too small for the interval changes nothing.
        PressTool(form, Code(ToolModeId::Sin));
        ClickAt(form, 100, 600);
        ClickAt(form, 108, 640);
        // The registry still holds only the parabola, the undo position is unchanged, and the dots
        // are the same. All three checks together show that the too-small sine left no trace.
        QCOMPARE(form.Page().Registry().UsedCount(), 1);
        QCOMPARE(form.UndoPosition(), before + 1);
        QCOMPARE(DotsOf(form.Page()), expected);
    }

    void AutoFillAndBrushWithThePatternWindow() {
        TForm1 form;
        ShowForm(form, false);
        // Draws the rectangle from (100, 100) to (200, 200) straight through the form's commit
        // context, not by the mouse. RefreshView then redraws the view before the pointer is used.
        CommitContext context = form.FigureCommitContext();
        QVERIFY(CommitFigure(context, {kDotL, 5, 0}, RectangleFigure({100, 100}, {200, 200})));
        form.RefreshView();
        PressTool(form, Code(ToolModeId::Paint));
        TPaintSetteiForm& window = *form.PaintSetteiForm();
        QVERIFY(window.isVisible());
        QCOMPARE(Prompt(form), QStringLiteral("Left click : Draw,  Right click : Erase,  Drag OK"));
        // A real mouse click on the pattern window's label, checked by the pattern number it
        // leaves in the session.
        QTest::mouseClick(Find<QLabel>(window, "Image16"), Qt::LeftButton);
        QCOMPARE(form.Session().paint.pattern, 15);
        form.Tools()->SelectDotKind(kDotS);

        // Way 2 keeps the Paint mode but changes the prompt to area filling.
        ChooseWay(form, 2);
        QCOMPARE(form.ToolMode(), Code(ToolModeId::Paint));
        QCOMPARE(Prompt(form), QStringLiteral("Specify a closed Area to paint."));
        int before = form.UndoPosition();
        // (150, 150) lies inside the rectangle, so its interior is filled; (50, 50) lies outside
        // and stays empty. The registry count stays 1, so filling registers no figure.
        ClickAt(form, 150, 150);
        QCOMPARE(form.UndoPosition(), before + 1);
        QCOMPARE(form.Page().Cell(150, 150), kDotS);
        QCOMPARE(form.Page().Cell(50, 50), kNoDot);
        QCOMPARE(form.Page().Registry().UsedCount(), 1);

        // The brush: one stroke dragged over the page, one snapshot.
        ChooseWay(form, 0);
        form.Tools()->SelectInterval(4);
        before = form.UndoPosition();
        MoveTo(form, 300, 500);
        // One press, twenty moves of 2 dots from 302 to 340, and one release: the whole drag must
        // make a single undo step.
        QTest::mousePress(Image(form), Qt::LeftButton, {}, PixelOf(form, 300, 500));
        for (int x = 302; x <= 340; x += 2) {
            QTest::mouseMove(Image(form), PixelOf(form, x, 500));
        }
        QTest::mouseRelease(Image(form), Qt::LeftButton, {}, PixelOf(form, 340, 500));
        QCOMPARE(form.UndoPosition(), before + 1);
        // Cells 4 dots beyond each end of the path (296 and 344) are painted, while (320, 510), 10
        // dots below the middle of the stroke, is not.
        QCOMPARE(form.Page().Cell(296, 500), kDotS);
        QCOMPARE(form.Page().Cell(344, 500), kDotS);
        QCOMPARE(form.Page().Cell(320, 510), kNoDot);
        // A move inside the page first shows the brush marker there, so the next move can check
        // that it is removed.
        MoveTo(form, 450, 700);
        // The marker comes off cleanly once the pointer leaves the page.
        MoveTo(form, 700, 1000);
        QVERIFY(NoPreviewLeft(form));

        // Another mode hides the window.
        PressTool(form, Code(ToolModeId::Line));
        QVERIFY(!window.isVisible());
    }

    void FigureChosenEditedAndErasedInTheEditWindow() {
        TForm1 form;
        ShowForm(form, false);
        // With no figure registered, clicking the button only shows the message and leaves the
        // button unchecked.
        QToolButton* kakoZukei = Find<QToolButton>(form, "KakoZukeiSB");
        kakoZukei->click();
        QCOMPARE(env->dialogs->Messages(), QStringList{"Registered figure does not exist."});
        QVERIFY(!kakoZukei->isChecked());

        PressTool(form, Code(ToolModeId::Line));
        form.Tools()->SelectInterval(5);
        // Draws a line from (100, 100) to (150, 120), then a circle around (400, 400) through
        // (450, 400).
        ClickAt(form, 100, 100);
        ClickAt(form, 150, 120);
        PressTool(form, Code(ToolModeId::Circle));
        ClickAt(form, 400, 400);
        ClickAt(form, 450, 400);
        // Reference for the page once the line is erased: the circle's dots alone.
        const auto circleDots = CoreDots(CircleFigure({400, 400}, {450, 400}), {kDotM, 5, 0});

        kakoZukei->click();
        TZukeiHenkeiForm& window = *form.ZukeiHenkeiForm();
        QVERIFY(window.isVisible());
        QVERIFY(kakoZukei->isChecked());
        // The newest figure is chosen: the circle.
        QCOMPARE(form.ToolMode(), kFigureCircle);
        QCOMPARE(window.ZukeiCB()->currentText(), QStringLiteral("Circle"));
        QCOMPARE(Find<QLabel>(form, "StatusPanel0")->text(), QStringLiteral("Circle"));
        QCOMPARE(Prompt(form), QStringLiteral("Select the figure by clicking on it."));
        QVERIFY(Find<QToolButton>(form, "EnnSB")->isChecked());

        // The line by a click near its midpoint; twice its length with "OK".
        ClickAt(form, 126, 112);
        QCOMPARE(form.ToolMode(), kFigureLine);
        QCOMPARE(window.ZukeiCB()->currentText(), QStringLiteral("Line"));
        QVERIFY(window.KetteiB()->isEnabled());
        // Ratio 200 keeps the start point and doubles the vector. (50, 20) becomes (100, 40), so
        // the preview shows the end at (200, 140) before anything is committed.
        window.KakudaiUD()->setValue(200);
        QCOMPARE(Coordinates(form).left(31), QStringLiteral(" ( 100 , 100 ) -> ( 200 , 140 )"));
        const int before = form.UndoPosition();
        // OK commits in one undo step, rewrites the registry entry with the new end, and resets
        // the ratio box to 100.
        window.KetteiB()->click();
        QCOMPARE(form.UndoPosition(), before + 1);
        QCOMPARE(form.Page().Registry().Entry(0),
                 (RegisteredFigure{101, kDotM, 5, 100, 100, 200, 140, 0, 0, 0, 0}));
        QCOMPARE(form.Page().Cell(200, 140), kDotM);
        QCOMPARE(window.KakudaiUD()->value(), 100);

        // Erasing it chooses the newest figure again, with its own controls.
        window.PageControl1()->setCurrentIndex(1);
        window.KakoShoukyoB()->click();
        QCOMPARE(form.Page().Cell(200, 140), kNoDot);
        QCOMPARE(form.Page().Cell(100, 100), kNoDot);
        QCOMPARE(DotsOf(form.Page()), circleDots);
        QCOMPARE(form.ToolMode(), kFigureCircle);
        QCOMPARE(window.ZukeiCB()->currentText(), QStringLiteral("Circle"));

        // Close: back to the basic mode, the window and the highlight gone.
        Find<QPushButton>(window, "Button2")->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!kakoZukei->isChecked());
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
        QVERIFY(NoPreviewLeft(form));
    }

    void EnterInTheRatioOrIntervalBoxAppliesAndKeepsTheWindow() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, Code(ToolModeId::Line));
        form.Tools()->SelectInterval(5);
        ClickAt(form, 100, 100);
        ClickAt(form, 150, 120);
        Find<QToolButton>(form, "KakoZukeiSB")->click();
        TZukeiHenkeiForm& window = *form.ZukeiHenkeiForm();
        // Ctrl+A selects the box's old value, so the typed text replaces it instead of being
        // appended to it. Return then applies it.
        auto typeAndEnter = [](QSpinBox* box, const QString& text) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        };
        const int before = form.UndoPosition();
        // Return in the ratio box applies the change as OK does, but the window stays open and the
        // line stays chosen.
        typeAndEnter(window.KakudaiUD(), QStringLiteral("200"));
        QVERIFY(window.isVisible());
        QCOMPARE(form.ToolMode(), kFigureLine);
        QCOMPARE(form.Page().Registry().Entry(0),
                 (RegisteredFigure{101, kDotM, 5, 100, 100, 200, 140, 0, 0, 0, 0}));
        QCOMPARE(form.Page().Cell(200, 140), kDotM);

        // The interval box is on the third tab. Index 2 of the registry entry holds the interval,
        // 5 before this step.
        window.PageControl1()->setCurrentIndex(2);
        typeAndEnter(window.DotIntervalUD(), QStringLiteral("10"));
        QVERIFY(window.isVisible());
        QCOMPARE(form.ToolMode(), kFigureLine);
        QCOMPARE(form.Page().Registry().Entry(0)[2], 10);
        QCOMPARE(DotsOf(form.Page()), CoreDots(LineFigure({100, 100}, {200, 140}), {kDotM, 10, 0}));
        // Two Enters make two undo steps, one per applied change.
        QCOMPARE(form.UndoPosition(), before + 2);
    }

    // The sine is drawn in landscape, then the portrait tab is shown before the figure is erased.
    void GraphDrawnInOneViewIsErasedInTheOther() {
        TForm1 form;
        ShowForm(form, true);
        form.Tools()->SelectInterval(5);
        PressTool(form, Code(ToolModeId::Sin));
        ClickAt(form, 100, 400);
        ClickAt(form, 300, 360);
        // Makes sure the sine really drew before the erase is checked.
        QVERIFY(DotsOf(form.Page()).size() > 20);
        Find<QTabWidget>(form, "PageControl")->setCurrentIndex(0);
        QVERIFY(!form.Landscape());
        Find<QToolButton>(form, "KakoZukeiSB")->click();
        TZukeiHenkeiForm& window = *form.ZukeiHenkeiForm();
        QCOMPARE(form.ToolMode(), kFigureSin);
        window.PageControl1()->setCurrentIndex(1);
        window.KakoShoukyoB()->click();
        QVERIFY(DotsOf(form.Page()).empty());
    }

    void UndoInTheEditWindowTakesTheFigureAway() {
        TForm1 form;
        ShowForm(form, false);
        form.Tools()->SelectInterval(5);
        PressTool(form, Code(ToolModeId::Circle));
        ClickAt(form, 200, 200);
        ClickAt(form, 250, 200);
        ClickAt(form, 400, 400);
        ClickAt(form, 450, 400);
        Find<QToolButton>(form, "KakoZukeiSB")->click();
        TZukeiHenkeiForm& window = *form.ZukeiHenkeiForm();
        // Circles are picked by registry slot; slot 1 holds the second circle.
        QCOMPARE(form.Page().Registry().pickedIndex, 1);  // the newest circle

        // BackSpace in the window undoes the newest circle: the other one is chosen, and
        // "OK" leaves the page as it is instead of drawing the undone circle back.
        QTest::keyClick(&window, Qt::Key_Backspace);
        // Undo removes the second circle's record as well as its dots, and the pick falls back to
        // slot 0.
        QCOMPARE(form.Page().Registry().UsedCount(), 1);
        QCOMPARE(form.Page().Registry().pickedIndex, 0);
        QCOMPARE(form.ToolMode(), kFigureCircle);
        const auto before = DotsOf(form.Page());
        window.KetteiB()->click();
        QCOMPARE(DotsOf(form.Page()), before);
        QCOMPARE(form.Page().Cell(450, 400), kNoDot);

        // Back past the first circle: nothing is left to edit.
        QTest::keyClick(&window, Qt::Key_Backspace);  // the "OK"
        QTest::keyClick(&window, Qt::Key_Backspace);  // the first circle
        QCOMPARE(form.Page().Registry().UsedCount(), 0);
        // With no registered figure left, nothing is chosen and OK is disabled.
        QCOMPARE(form.ToolMode(), kNoFigureChosen);
        QVERIFY(!window.KetteiB()->isEnabled());
        // Redo from the menu puts the circle and its record back.
        form.YarinaosiMClick();
        QCOMPARE(form.Page().Registry().UsedCount(), 1);
        QCOMPARE(DotsOf(form.Page()),
                 CoreDots(CircleFigure({200, 200}, {250, 200}), {kDotM, 5, 0}));
    }

    void ChoosingAKindWithoutFiguresDisablesTheButtons() {
        TForm1 form;
        ShowForm(form, false);
        PressTool(form, Code(ToolModeId::Line));
        // A line from (2, 2) to (12, 2), in the page's corner.
        ClickAt(form, 2, 2);
        ClickAt(form, 12, 2);
        Find<QToolButton>(form, "KakoZukeiSB")->click();
        QCOMPARE(form.ToolMode(), kFigureLine);
        // A click 1000 dots or more from every figure chooses none and says so.
        ClickAt(form, 590, 905);
        QCOMPARE(form.ToolMode(), kFigureLine);
        QVERIFY(Prompt(form).startsWith(QStringLiteral("No registered figure lies near")));
        // A closer click restores the usual prompt.
        ClickAt(form, 500, 800);
        QCOMPARE(Prompt(form), QStringLiteral("Select the figure by clicking on it."));

        Find<QToolButton>(form, "KakoZukeiSB")->click();
        TZukeiHenkeiForm& window = *form.ZukeiHenkeiForm();
        // Item 4 of the kind box is the circle, and no circle is registered. The window stays open
        // with no kind shown (index -1), and both action buttons are disabled.
        window.ZukeiCB()->setCurrentIndex(4);
        emit window.ZukeiCB()->activated(4);
        QCOMPARE(env->dialogs->Messages().last(),
                 QStringLiteral("Registered Circle does not exist."));
        QCOMPARE(form.ToolMode(), kNoFigureChosen);
        QCOMPARE(window.ZukeiCB()->currentIndex(), -1);
        QVERIFY(window.isVisible());
        QVERIFY(!window.KetteiB()->isEnabled());
        QVERIFY(!window.HenkouB()->isEnabled());
        // Clicks choose nothing in mode 100.
        ClickAt(form, 7, 2);
        QCOMPARE(form.ToolMode(), kNoFigureChosen);
    }
};

// QTEST_MAIN supplies main, creates the application and runs every private slot. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(GraphPaintEditTest)
#include "GraphPaintEditTest.moc"
