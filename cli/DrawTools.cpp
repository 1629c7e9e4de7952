// The graph, paint and figure-editing commands of "vixo draw": each line does what the
// window's tool does at its clicks.
#include <string>

#include "DrawScript.h"
#include "figures/DotSpacing.h"
#include "paint/PaintTool.h"

namespace vixo::cli::draw {

namespace {

// A graph from its first and second click, computed in the script's view.
bool RunGraph(Session& s, const Arguments& a, const char* name, int code) {
    PagePoint p[2];
    if (!Points(s, a, CommandNamed(name), 2, p)) return false;
    // GraphFigure computes the curve from the two clicks in the current view. Commit turns a
    // figure too small for the interval into a warning, not a failure.
    Commit(s, GraphFigure(code, p[0], p[1], s.landscape));
    return true;
}

// Returns true for an empty line; otherwise returns whatever Fail returns, so callers can test it
// directly.
bool NoWords(Session& s, const Arguments& a, const char* name) {
    if (a.words.empty()) return true;
    return Fail(s, std::string("'") + name + "' takes nothing: " + CommandNamed(name).usage);
}

// The brush: one press and its release, with no drag.
bool Brush(Session& s, const Arguments& a, const char* name, bool erase) {
    PagePoint p[1];
    if (!Points(s, a, CommandNamed(name), 1, p)) return false;
    // The press must be on the page, so a line such as "brush -1 5" fails instead of painting
    // nothing.
    if (!s.page.IsInsidePage(p[0].x, p[0].y)) {
        return Fail(s, "(" + std::to_string(p[0].x) + ", " + std::to_string(p[0].y) +
                           ") is not on the page: the brush starts on it");
    }
    // A press followed at once by its release, with no drag, paints one spot. The erase flag is
    // the only difference between brush and unbrush.
    PaintBrush brush(s.editor);
    brush.Press(p[0], erase, s.landscape);
    brush.Release();
    return true;
}

bool NeedsChosenFigure(Session& s) {
    if (s.figures.Chosen()) return true;
    return Fail(s, "no figure is chosen: start with 'pick-figure X Y'");
}

}  // namespace

bool RunParabola(Session& s, const Arguments& a) {
    return RunGraph(s, a, "parabola", kFigureParabola);
}
bool RunHyperbola(Session& s, const Arguments& a) {
    return RunGraph(s, a, "hyperbola", kFigureHyperbola);
}
bool RunSqrt(Session& s, const Arguments& a) { return RunGraph(s, a, "sqrt", kFigureIrrational); }
bool RunSin(Session& s, const Arguments& a) { return RunGraph(s, a, "sin", kFigureSin); }
bool RunCos(Session& s, const Arguments& a) { return RunGraph(s, a, "cos", kFigureCos); }
bool RunTan(Session& s, const Arguments& a) { return RunGraph(s, a, "tan", kFigureTan); }

bool RunPattern(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("pattern"))) return false;
    // The number goes straight into the editor's paint pattern, which CurrentPattern reads on
    // later paint and brush lines.
    return Number(s, a.words[0], 0, kPaintPatternCount - 1, "pattern", s.editor.paint.pattern);
}

bool RunPaint(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("paint");
    // A line with no words gets an empty shape, which falls through to the "rect or polygon"
    // failure.
    const std::string_view shape = a.words.empty() ? std::string_view{} : a.words[0];
    const PaintPattern pattern = CurrentPattern(s.editor, s.landscape);
    if (shape == "rect") {
        PagePoint p[2];
        // Reached only when words[0] is "rect", so begin() + 1 is valid. The corners are the words
        // after it.
        const Arguments corners{{a.words.begin() + 1, a.words.end()}, {}};
        if (!Points(s, corners, command, 2, p)) return false;
        PaintRectangle(s.page, pattern, p[0], p[1]);
        // Each paint line writes a snapshot, so undo and redo can step over it.
        s.editor.WriteSnapshot();
        return true;
    }
    if (shape != "polygon") {
        return Fail(s, std::string("'paint' takes rect or polygon: ") + command.usage);
    }
    // ReadPolygon parses the words after "polygon" into s.polygon and closes it. Its outline and
    // box then drive the paint.
    if (!ReadPolygon(s, a, command, "paint polygon")) return false;
    PaintPolygon(s.page, pattern, s.polygon.Outline(), s.polygon.Box());
    s.editor.WriteSnapshot();
    return true;
}

bool RunBrush(Session& s, const Arguments& a) { return Brush(s, a, "brush", false); }
bool RunUnbrush(Session& s, const Arguments& a) { return Brush(s, a, "unbrush", true); }

bool RunAutoFill(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("autofill");
    Arguments point = a;
    // By default hidden dots are excluded. A trailing "hidden-is-boundary", as in "autofill 10 20
    // hidden-is-boundary", switches to kNoDot and is dropped before the point is read.
    int excluded = kDotHidden;
    if (!point.words.empty() && point.words.back() == "hidden-is-boundary") {
        point.words.pop_back();
        excluded = kNoDot;
    }
    PagePoint p[1];
    if (!Points(s, point, command, 1, p)) return false;
    // The fill grid is built at the first autofill and kept for all later ones.
    if (!s.fill) s.fill = std::make_unique<AutoFill>();
    s.editor.paint.excludedKind = excluded;
    // A result of 0 means nothing was painted. That is reported as a warning, and the line still
    // succeeds.
    if (AutoFillClick(s.editor, *s.fill, p[0], s.landscape) == 0) {
        s.warning = "the click lies on a boundary or off the page: nothing painted";
    }
    return true;
}

bool RunPickFigure(Session& s, const Arguments& a) {
    PagePoint p[1];
    if (!Points(s, a, CommandNamed("pick-figure"), 1, p)) return false;
    // Fails when no registered figure lies within kPickReach dots of the click.
    if (!s.figures.PickNearest(p[0])) {
        return Fail(s, "no registered figure lies within " + std::to_string(kPickReach) +
                           " dots of (" + std::to_string(p[0].x) + ", " + std::to_string(p[0].y) +
                           ")");
    }
    return true;
}

bool RunFigureRatio(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("figure-ratio"))) return false;
    int percent = 0;
    // The ratio is range-checked before the chosen figure, so a bad value is reported even when
    // nothing is chosen.
    if (!Number(s, a.words[0], kMinRatio, kMaxRatio, "ratio", percent)) return false;
    if (!NeedsChosenFigure(s)) return false;
    s.figures.SetRatio(percent);
    return true;
}

bool RunFigureMove(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("figure-move");
    if (a.words.size() != 2)
        return Fail(s, std::string("'figure-move' takes two words: ") + command.usage);
    // The index in this list becomes the MoveDirection: left 0, right 1, up 2, down 3.
    const std::string_view names[] = {"left", "right", "up", "down"};
    int direction = -1;
    for (int i = 0; i < 4; ++i) {
        if (a.words[0] == names[i]) direction = i;
    }
    if (direction < 0) {
        return Fail(
            s, "unknown direction '" + std::string(a.words[0]) + "' (left, right, up or down)");
    }
    int step = 0;
    if (!Number(s, a.words[1], 1, 32, "step", step)) return false;
    // step & (step - 1) is zero only for powers of two. For example, 16 & 15 = 0 passes, while 12
    // & 11 = 8 fails, leaving 1, 2, 4, 8, 16 and 32.
    if ((step & (step - 1)) != 0) {
        return Fail(s, "step " + std::string(a.words[1]) + " is not 1, 2, 4, 8, 16 or 32");
    }
    if (!NeedsChosenFigure(s)) return false;
    s.figures.Move(MoveDirection(direction), step, s.landscape);
    return true;
}

bool RunFigureStyle(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("figure-style");
    if (a.words.size() != 3) {
        return Fail(s, std::string("'figure-style' takes three values: ") + command.usage);
    }
    int kind = 0;
    int interval = 0;
    int lineKind = 0;
    if (!KindWord(s, a.words[0], kind)) return false;
    if (!Number(s, a.words[1], kMinInterval, kMaxInterval, "interval", interval)) return false;
    if (!Number(s, a.words[2], 0, kLineKindCount - 1, "line kind", lineKind)) return false;
    if (!NeedsChosenFigure(s)) return false;
    // Kind and interval are set directly, but the line kind can only be reached by stepping.
    s.figures.SetKind(kind);
    s.figures.SetInterval(interval);
    // The line-kind button steps through the kinds.
    while (s.figures.Copy()[9] != lineKind) s.figures.AdvanceLineKind();
    return true;
}

bool RunFigureApply(Session& s, const Arguments& a) {
    // The word check runs first, so a wrong line fails before the chosen figure is checked.
    if (!NoWords(s, a, "figure-apply") || !NeedsChosenFigure(s)) return false;
    s.figures.Apply(s.landscape);
    return true;
}

bool RunFigureErase(Session& s, const Arguments& a) {
    if (!NoWords(s, a, "figure-erase") || !NeedsChosenFigure(s)) return false;
    // Erase returning false is only a warning; the line still succeeds.
    if (!s.figures.Erase(s.landscape)) s.warning = "No figure is registered.";
    return true;
}

namespace {

bool Step(Session& s, const Arguments& a, bool redo) {
    if (!NoWords(s, a, redo ? "redo" : "undo")) return false;
    // Only Done goes on to resync the chosen figure. NothingToDo returns early with a warning, and
    // Failed ends the line as a failure.
    switch (redo ? s.editor.Redo() : s.editor.Undo()) {
        case UndoStore::Step::Done:
            break;
        case UndoStore::Step::NothingToDo:
            s.warning = redo ? "nothing to redo" : "nothing to undo";
            return true;
        case UndoStore::Step::Failed:
            return Fail(s, redo ? "Failed to ReDo." : "Failed to Undo.");
    }
    // The chosen figure follows the records put back, as in the figure-edit window.
    s.figures.FollowRegistry();
    return true;
}

}  // namespace

bool RunUndo(Session& s, const Arguments& a) { return Step(s, a, false); }
bool RunRedo(Session& s, const Arguments& a) { return Step(s, a, true); }

}  // namespace vixo::cli::draw
