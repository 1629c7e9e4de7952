/*
 * Runs "vixo draw": a script of text commands, one per line, played against an editing Session so
 * that each figure, area operation and braille text is committed as the editor's tools commit it,
 * and the result is saved as a document. RunScript reads each line, strips any comment, splits the
 * line into words, looks up the command in kCommandTable and calls its run function. Run functions
 * check their words with the Number, Coordinate and Points helpers. They report failures into
 * session.error through Fail and less serious trouble into session.warning. "area" stores a
 * PickedArea in the session, which the copy, move, scale, change-kind and erase commands then use.
 * RunDraw may open a --from document first, runs the script and saves the page; it refuses to
 * overwrite the --from document and refuses to save an empty page.
 */
#include "Draw.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "DocumentFile.h"
#include "DotPage.h"
#include "DrawScript.h"
#include "EditorSession.h"
#include "InputFiles.h"
#include "Paths.h"
#include "TextFile.h"
#include "braille/BrailleLabelLayout.h"
#include "braille/BrailleWriter.h"
#include "figures/DotSpacing.h"
#include "figures/Figure.h"
#include "figures/FigureCommit.h"
#include "figures/Graphs.h"
#include "figures/Spline.h"
#include "figures/StraightFigures.h"
#include "marks/Marks.h"
#include "tools/AreaPick.h"
#include "tools/AreaTool.h"
#include "tools/AreaTransforms.h"
#include "tools/ClipboardTools.h"

namespace vixo::cli {

namespace draw {

// Stores the message for RunScript, which prints it with the script name and line number.
// Returning false lets every caller fail in one statement, as in "return Fail(...)".
bool Fail(Session& session, std::string message) {
    session.error = std::move(message);
    return false;
}

// The usage flag makes RunScript exit with kExitUsage instead of kExitFailure.
bool UsageFail(Session& session, std::string message) {
    session.usage = true;
    return Fail(session, std::move(message));
}

// ParseWholeNumber runs first and the range test comes second, with both ends included. For
// example, with low 1, high 19, what "interval" and word "25", the message is "interval 25 is
// outside 1..19".
bool Number(Session& session, std::string_view word, int low, int high, const char* what,
            int& value) {
    if (!ParseWholeNumber(word, value)) {
        return Fail(session, "'" + std::string(word) + "' is not a whole number");
    }
    if (value < low || value > high) {
        return Fail(session, std::string(what) + " " + std::string(word) + " is outside " +
                                 std::to_string(low) + ".." + std::to_string(high));
    }
    return true;
}

// The range is symmetric, so points may lie off the page; committing the figure decides which dots
// land on it.
bool Coordinate(Session& session, std::string_view word, int& value) {
    return Number(session, word, -kCoordinateLimit, kCoordinateLimit, "coordinate", value);
}

// Reads the points of a command that takes exactly `count` of them.
bool Points(Session& session, const Arguments& arguments, const Command& command, int count,
            PagePoint* points) {
    if (int(arguments.words.size()) != 2 * count) {
        return Fail(session, std::string("'") + command.name + "' takes " +
                                 std::to_string(2 * count) + " numbers: " + command.usage);
    }
    for (int i = 0; i < count; ++i) {
        if (!Coordinate(session, arguments.words[2 * i], points[i].x)) return false;
        if (!Coordinate(session, arguments.words[2 * i + 1], points[i].y)) return false;
    }
    return true;
}

// A point list with an optional final word "closed".
bool PointList(Session& session, const Arguments& arguments, const Command& command,
               std::vector<PagePoint>& points, bool& closed) {
    std::size_t words = arguments.words.size();
    // "closed" is only recognised as the last word and is removed before the count. For example,
    // "polyline 0 0 10 0 closed" leaves 4 words, which is two points, with closed set.
    closed = words > 0 && arguments.words.back() == "closed";
    if (closed) --words;
    // An odd count or fewer than two points (4 numbers) is refused before any point is read.
    if (words % 2 != 0 || words < 4) {
        return Fail(session,
                    std::string("'") + command.name +
                        "' takes at least two points (pairs of numbers): " + command.usage);
    }
    for (std::size_t i = 0; i < words; i += 2) {
        PagePoint p;
        if (!Coordinate(session, arguments.words[i], p.x)) return false;
        if (!Coordinate(session, arguments.words[i + 1], p.y)) return false;
        points.push_back(p);
    }
    return true;
}

bool OneWord(Session& session, const Arguments& arguments, const Command& command) {
    // Exactly one word is accepted; none or several give the command's usage text.
    if (arguments.words.size() == 1) return true;
    return Fail(session, std::string("'") + command.name + "' takes one value: " + command.usage);
}

// A figure that draws nothing is only a warning, so the script goes on. Graph figures get the
// reason from GraphNothingDrawnReason, and any other figure, or a graph with an empty reason, gets
// the generic "too small for interval N" text.
void Commit(Session& session, const Figure& figure) {
    if (CommitFigure(session.context, session.parameters, figure)) return;
    const std::string name = FigureName(figure.code);
    const std::string reason =
        IsGraphCode(figure.code)
            ? GraphNothingDrawnReason(figure.code, figure.p0, figure.p1, figure.landscape)
            : std::string();
    session.warning = reason.empty()
                          ? name + " too small for interval " +
                                std::to_string(session.parameters.interval) + ": nothing drawn"
                          : name + ": " + reason + ": nothing drawn";
}

// Declared here because the table comes after the run functions. It dereferences FindCommand's
// result, so callers must pass a name that is in kCommandTable.
const Command& CommandNamed(const char* name);

bool RunPaper(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("paper"))) return false;
    if (a.words[0] == "A4") {
        s.page.SetPaperSize(1);
    } else if (a.words[0] == "B5") {
        s.page.SetPaperSize(0);
    } else {
        return Fail(s, "unknown paper '" + std::string(a.words[0]) + "' (A4 or B5)");
    }
    return true;
}

bool RunKind(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("kind"))) return false;
    const int kind = DotKindFromName(std::string(a.words[0]).c_str());
    if (kind < 0) {
        return Fail(s,
                    "unknown dot kind '" + std::string(a.words[0]) + "' (S, M, L, LL or hidden)");
    }
    s.parameters.dotKind = kind;
    return true;
}

// The value is written straight into the session parameters, so it affects every figure committed
// after this line.
bool RunInterval(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("interval"))) return false;
    return Number(s, a.words[0], kMinInterval, kMaxInterval, "interval", s.parameters.interval);
}

bool RunLineKind(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("linekind"))) return false;
    return Number(s, a.words[0], 0, kLineKindCount - 1, "line kind", s.parameters.lineKind);
}

// Figures given by two points (the tool's two clicks).
template <Figure (*Make)(PagePoint, PagePoint)>
bool RunTwoPointFigure(Session& s, const Arguments& a, const char* name) {
    PagePoint p[2];
    if (!Points(s, a, CommandNamed(name), 2, p)) return false;
    Commit(s, Make(p[0], p[1]));
    return true;
}

// Figures given by three points (the tool's three clicks).
template <Figure (*Make)(PagePoint, PagePoint, PagePoint)>
bool RunThreePointFigure(Session& s, const Arguments& a, const char* name) {
    PagePoint p[3];
    if (!Points(s, a, CommandNamed(name), 3, p)) return false;
    Commit(s, Make(p[0], p[1], p[2]));
    return true;
}

bool RunLine(Session& s, const Arguments& a) { return RunTwoPointFigure<LineFigure>(s, a, "line"); }
bool RunHVLine(Session& s, const Arguments& a) {
    return RunTwoPointFigure<HVLineFigure>(s, a, "hvline");
}
bool RunRectangle(Session& s, const Arguments& a) {
    return RunTwoPointFigure<RectangleFigure>(s, a, "rectangle");
}
bool RunLattice(Session& s, const Arguments& a) {
    return RunTwoPointFigure<LatticeFigure>(s, a, "lattice");
}
bool RunCircle(Session& s, const Arguments& a) {
    return RunTwoPointFigure<CircleFigure>(s, a, "circle");
}
bool RunEllipse(Session& s, const Arguments& a) {
    return RunTwoPointFigure<EllipseFigure>(s, a, "ellipse");
}
bool RunTriangle(Session& s, const Arguments& a) {
    return RunThreePointFigure<TriangleFigure>(s, a, "triangle");
}
bool RunArc(Session& s, const Arguments& a) { return RunThreePointFigure<ArcFigure>(s, a, "arc"); }
bool RunPie(Session& s, const Arguments& a) { return RunThreePointFigure<PieFigure>(s, a, "pie"); }

bool RunTable(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("table");
    // The six words are four corner coordinates, then the row count and the column count, each
    // kept within TableSettings::kMin..kMax.
    if (a.words.size() != 6) {
        return Fail(s, std::string("'table' takes 6 numbers: ") + command.usage);
    }
    PagePoint p[2];
    // The first four words are wrapped as their own Arguments so that Points can check them as two
    // points.
    Arguments corners{{a.words.begin(), a.words.begin() + 4}, {}};
    if (!Points(s, corners, command, 2, p)) return false;
    TableSettings settings;
    if (!Number(s, a.words[4], TableSettings::kMin, TableSettings::kMax, "rows", settings.rows)) {
        return false;
    }
    if (!Number(s, a.words[5], TableSettings::kMin, TableSettings::kMax, "columns",
                settings.columns)) {
        return false;
    }
    // Rows and columns are the screen's: the view turns them.
    Commit(s, TableFigure(p[0], p[1], DivisionsForView(settings, s.landscape)));
    return true;
}

bool RunPolyline(Session& s, const Arguments& a) {
    std::vector<PagePoint> points;
    bool closed = false;
    if (!PointList(s, a, CommandNamed("polyline"), points, closed)) return false;
    // Each segment is its own line figure, as each click of the tool draws it; "closed" is
    // the Ctrl key's closing segment.
    PolylineChain chain;
    // Each point after the first is joined to the chain's last point, and the closing segment goes
    // from the last point back to the first. For example, "polyline 0 0 10 0 10 10 closed" commits
    // (0,0)-(10,0), (10,0)-(10,10) and (10,10)-(0,0).
    chain.Start(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        Commit(s, LineFigure(chain.Last(), points[i]));
        chain.Advance(points[i]);
    }
    if (closed) Commit(s, LineFigure(chain.Last(), chain.First()));
    return true;
}

bool RunSpline(Session& s, const Arguments& a) {
    std::vector<PagePoint> points;
    bool closed = false;
    if (!PointList(s, a, CommandNamed("spline"), points, closed)) return false;
    // The limit counts the points given. A closed spline repeats the first point as its final
    // relay after this check.
    if (points.size() > std::size_t(kSplineRelayLimit)) {
        return Fail(s, "a spline takes at most " + std::to_string(kSplineRelayLimit) +
                           " relay points (Stop to make line longer.)");
    }
    std::vector<RelayPoint> relays;
    for (PagePoint p : points) relays.push_back({double(p.x), double(p.y)});
    if (closed) relays.push_back(relays.front());
    // CommitSpline returning false is a warning, not a failure, as for other figures that draw
    // nothing.
    if (!CommitSpline(s.context, s.parameters, relays.data(), int(relays.size()), closed)) {
        s.warning = "spline draws nothing";
    }
    return true;
}

bool RunDot(Session& s, const Arguments& a) {
    PagePoint p[1];
    if (!Points(s, a, CommandNamed("dot"), 1, p)) return false;
    // A dot off the page only warns; the script continues.
    if (!CommitSingleDot(s.context, s.parameters, p[0])) s.warning = "dot outside the page";
    return true;
}

bool IsBlank(char c);

// A position and the text after it ("X Y TEXT"): the text starts at the third word and keeps
// its inner spaces (and may be missing when textOptional). False (after the message) when they
// are missing or wrong.
bool PositionAndText(Session& s, const Arguments& a, const char* name, int& x, int& y,
                     std::string_view& text, bool textOptional = false) {
    // Two words are enough when the text is optional, which lets "braille-edit X Y" with no text
    // erase the label.
    if (a.words.size() < (textOptional ? 2u : 3u)) {
        return Fail(s, std::string("'") + name +
                           "' takes a position and a text: " + CommandNamed(name).usage);
    }
    if (!Coordinate(s, a.words[0], x) || !Coordinate(s, a.words[1], y)) return false;
    // The text is cut from the trimmed rest of the line by skipping two words and the blanks after
    // each, so inner spacing survives. For example, rest "3 4  a  b" gives the text "a  b".
    text = a.rest;
    for (int skip = 0; skip < 2; ++skip) {
        while (!text.empty() && !IsBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    }
    return true;
}

// The lambda holds the session by reference and is used only during the writer call. Before each
// snapshot that the writer asks for, it records the writer's position in the editor.
SnapshotWriter BrailleSnapshot(Session& s) {
    return [&s](const DotPage&, BraillePosition position) {
        s.editor.braillePosition = position;
        s.editor.WriteSnapshot();
    };
}

// Typed text written as the braille writing window writes it at a free position of the view;
// the page end stops it with the window's message as a warning.
bool RunBraille(Session& s, const Arguments& a) {
    int x = 0;
    int y = 0;
    std::string_view text;
    if (!PositionAndText(s, a, "braille", x, y, text)) return false;
    const WriteResult result =
        WriteBrailleText(s.page, x, y, text, s.editor.brailleNotation, s.landscape,
                         s.editor.brailleLines, BrailleSnapshot(s));
    // A position where braille cannot be written stops the script. Reaching the page end only
    // warns, with the writing window's own message.
    if (result.outcome == WriteOutcome::OutsideWritingRange) {
        return Fail(s, "(" + std::to_string(x) + ", " + std::to_string(y) +
                           ") is not a braille writing position");
    }
    if (result.outcome == WriteOutcome::CanNotWriteMore) s.warning = kCanNotWriteMoreMessage;
    return true;
}

// The braille text written earlier under (X, Y) in the view, rewritten in place with TEXT, as
// the writing window does after a click on it; one undo step.
bool RunBrailleEdit(Session& s, const Arguments& a) {
    int x = 0;
    int y = 0;
    std::string_view text;
    if (!PositionAndText(s, a, "braille-edit", x, y, text, true)) return false;
    // A negative result means no written braille label lies under the point in the current view.
    const int label = FindBrailleLabel(s.page, x, y, s.landscape);
    if (label < 0) {
        return Fail(
            s, "no braille text written at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
    const WriteResult result =
        RewriteBrailleLabel(s.page, label, text, s.editor.brailleLines, BrailleSnapshot(s));
    if (result.outcome == WriteOutcome::CanNotWriteMore) s.warning = kCanNotWriteMoreMessage;
    return true;
}

bool RunBrailleNotation(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("braille-notation"))) return false;
    if (a.words[0] == "standard") {
        s.editor.brailleNotation = BrailleNotation::Standard;
    } else if (a.words[0] == "literal") {
        s.editor.brailleNotation = BrailleNotation::Literal;
    } else {
        return Fail(
            s, "unknown braille notation '" + std::string(a.words[0]) + "' (literal or standard)");
    }
    return true;
}

// --- areas and their operations: each line does what the window does at the final click ---

bool RunView(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("view"))) return false;
    // The flag is read by tables, area transforms and braille writing on later lines.
    if (a.words[0] == "portrait" || a.words[0] == "landscape") {
        s.landscape = a.words[0] == "landscape";
        return true;
    }
    return Fail(s, "unknown view '" + std::string(a.words[0]) + "' (portrait or landscape)");
}

bool RunTarget(Session& s, const Arguments& a) {
    if (!OneWord(s, a, CommandNamed("target"))) return false;
    // Filters are numbered 1 to 3 in this order, so "all" sets 2.
    const std::string_view names[] = {"selected", "all", "except"};
    for (int filter = 1; filter <= 3; ++filter) {
        if (a.words[0] == names[filter - 1]) {
            s.editor.tool.targetFilter = filter;
            return true;
        }
    }
    return Fail(s, "unknown target '" + std::string(a.words[0]) + "' (selected, all or except)");
}

bool NothingToTreat(Session& s) {
    // The area is dropped so that later area commands find none and fail with the same message.
    s.area.reset();
    return Fail(s, kNothingToTreat);
}

// Reads a kind name as "kind" does.
bool KindWord(Session& s, std::string_view word, int& kind) {
    kind = DotKindFromName(std::string(word).c_str());
    if (kind >= 0) return true;
    return Fail(s, "unknown dot kind '" + std::string(word) + "' (S, M, L, LL or hidden)");
}

bool ReadPolygon(Session& s, const Arguments& a, const Command& command, const char* what) {
    // The first word is "polygon"; the rest are the vertex coordinates.
    std::vector<std::string_view> words(a.words.begin() + 1, a.words.end());
    // Three points, that is six numbers, is the least accepted, and the numbers must come in
    // pairs.
    if (words.size() % 2 != 0 || words.size() < 6) {
        return Fail(s, std::string("'") + what + "' takes at least three points: " + command.usage);
    }
    // Each point is fed to the polygon as one window click, so the polygon's own rules on refusing
    // and closing apply to it.
    s.polygon.Reset();
    const std::size_t points = words.size() / 2;
    for (std::size_t i = 0; i < points; ++i) {
        PagePoint p;
        if (!Coordinate(s, words[2 * i], p.x) || !Coordinate(s, words[2 * i + 1], p.y))
            return false;
        switch (s.polygon.Click(p)) {
            case PolygonArea::Step::Refused:
                return Fail(s, "a polygon area takes at most " +
                                   std::to_string(PolygonArea::kMaxVertices) + " points");
            case PolygonArea::Step::Closes:
                // Within 7 dots of the first point the window closes the polygon here.
                if (i + 1 < points) {
                    return Fail(s, "point " + std::to_string(i + 1) +
                                       " lies within 7 dots of the first and closes the polygon");
                }
                break;
            default:
                break;
        }
    }
    // Count() is what the polygon kept after the clicks, so this catches points too close together
    // to make three vertices, even when more points were given.
    if (s.polygon.Count() < 3) return Fail(s, "a polygon area needs three points apart");
    s.polygon.Close();
    return true;
}

bool PickPolygonArea(Session& s, const Arguments& a, const Command& command) {
    if (!ReadPolygon(s, a, command, "area polygon")) return false;
    const Bounds& b = s.polygon.Box();
    // A zero result means nothing of the current kind and target was picked, and the area is not
    // kept. Otherwise the polygon's bounding box is stored with the polygon flag set.
    if (PickPolygon(s.page, s.polygon.Outline(), b, s.parameters.dotKind,
                    s.editor.tool.targetFilter) == 0) {
        return NothingToTreat(s);
    }
    s.area = PickedArea{AreaBox::From(b.xMin, b.yMin, b.xMax, b.yMax), true, false};
    return true;
}

bool RunArea(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("area");
    // The reset comes first, so a failed "area" line leaves no area from an earlier line.
    s.area.reset();
    const std::string_view shape = a.words.empty() ? std::string_view{} : a.words[0];
    if (shape == "polygon") return PickPolygonArea(s, a, command);
    AreaBox box;
    bool entire = false;
    // "all" must stand alone; it covers the whole page from 0,0 to Width-1, Height-1 and marks the
    // area as entire.
    if (shape == "all" && a.words.size() == 1) {
        box = AreaBox::From(0, 0, s.page.Width() - 1, s.page.Height() - 1);
        entire = true;
    } else if (shape == "rect") {
        PagePoint p[2];
        const Arguments corners{{a.words.begin() + 1, a.words.end()}, {}};
        if (!Points(s, corners, command, 2, p)) return false;
        box = AreaBox::From(p[0].x, p[0].y, p[1].x, p[1].y);
    } else {
        // Any other first word, including none at all, is refused with the command's usage text.
        return Fail(s, std::string("'area' takes rect, polygon or all: ") + command.usage);
    }
    if (PickRectangle(s.page, box.x0, box.y0, box.x1, box.y1, s.parameters.dotKind,
                      s.editor.tool.targetFilter) == 0) {
        return NothingToTreat(s);
    }
    s.area = PickedArea{box, false, entire};
    return true;
}

// A copy or move of the picked dots to the pointer (and the chosen centre of rotation).
bool PlaceArea(Session& s, const Arguments& a, const char* name, ToolModeId mode, int points) {
    // Room for two points. With one point, p[0] is both the pointer and the centre argument passed
    // to AreaTransform::For.
    PagePoint p[2];
    if (!Points(s, a, CommandNamed(name), points, p)) return false;
    if (!s.area) return Fail(s, kNothingToTreat);
    const AreaToolDefinition& tool = *AreaTool(Code(mode));
    const PagePoint pointer = p[points - 1];
    const AreaTransform transform =
        AreaTransform::For(Code(mode), s.area->box, pointer, s.landscape, p[0]);
    // A pointer that gives no angle only warns and keeps the area, so a later line can place it.
    if (!PlaceTransform(s.context, transform, tool.move)) {
        s.warning = "the pointer gives no angle: nothing put";
        return true;
    }
    // Tools that repeat keep the area so that it can be placed again, as "copy" does. The others
    // end it.
    if (!tool.repeats) s.area.reset();
    return true;
}

const Command& CommandRunning(bool (*run)(Session&, const Arguments&));

// The copy and move commands: one instance for each mode. The rotations around a chosen
// centre take the centre before the pointer.
template <ToolModeId Mode>
bool RunPlace(Session& s, const Arguments& a) {
    // Only the two rotations around a free centre take a second point, and the centre comes first.
    const bool aroundCentre = Mode == ToolModeId::RotateCopyFree || Mode == ToolModeId::RotateFree;
    // The name is found by this instantiation's own function pointer, so messages name the command
    // that ran, such as "rotate-around".
    return PlaceArea(s, a, CommandRunning(&RunPlace<Mode>).name, Mode, aroundCentre ? 2 : 1);
}

bool RunScale(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("scale");
    bool hidden = false;
    bool separate = false;
    Arguments pointer{{}, {}};
    // "hidden" and "separate" may stand anywhere among the words; all other words must make up
    // exactly one pointer point.
    for (std::string_view word : a.words) {
        if (word == "hidden") {
            hidden = true;
        } else if (word == "separate") {
            separate = true;
        } else {
            pointer.words.push_back(word);
        }
    }
    PagePoint p[1];
    if (!Points(s, pointer, command, 1, p)) return false;
    if (!s.area) return Fail(s, kNothingToTreat);
    const ToolModeId mode = hidden ? ToolModeId::ExpandToHidden : ToolModeId::ExpandKeepKind;
    // Unlike PlaceArea, the result of PlaceTransform is not checked, and the area is always ended
    // afterwards.
    PlaceTransform(s.context,
                   AreaTransform::For(Code(mode), s.area->box, p[0], s.landscape, {}, separate),
                   true);
    s.area.reset();
    return true;
}

bool RunChangeKind(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("change-kind");
    // Both kinds are read with KindWord, so they accept the same names as "kind".
    if (a.words.size() != 2)
        return Fail(s, std::string("'change-kind' takes two kinds: ") + command.usage);
    int before = 0;
    int after = 0;
    if (!KindWord(s, a.words[0], before) || !KindWord(s, a.words[1], after)) return false;
    if (!s.area) return Fail(s, kNothingToTreat);
    // The area is copied before the reset. A polygon area's outline is still held in s.polygon
    // from the "area polygon" line.
    const PickedArea area = *s.area;
    s.area.reset();
    if (area.polygon) {
        // The polygon's dots of the before kind, whatever the target filter.
        if (PickPolygon(s.page, s.polygon.Outline(), s.polygon.Box(), before, kTargetSelected) ==
            0) {
            return Fail(s, kNothingToTreat);
        }
        ChangeKindOfListedDots(s.context, after);
        return true;
    }
    // The rectangle path changes the page directly, so it marks the page modified and writes the
    // undo snapshot itself.
    s.page.ResetDrawnDotList(s.parameters.dotKind, s.editor.tool.targetFilter);
    ChangeKindInRectangle(s.page, area.box.x0, area.box.y0, area.box.x1, area.box.y1, before,
                          after);
    s.page.MarkModified();
    s.editor.WriteSnapshot();
    return true;
}

bool RunErase(Session& s, const Arguments& a) {
    if (!a.words.empty()) return Fail(s, "'erase' takes nothing: it erases the current area");
    if (!s.area) return Fail(s, kNothingToTreat);
    // The area is erased and a snapshot written; the area then ends, so a second "erase" fails.
    EraseArea(s.page, *s.area);
    s.editor.WriteSnapshot();
    s.area.reset();
    return true;
}

bool RunClearPage(Session& s, const Arguments& a) {
    const Command& command = CommandNamed("clear-page");
    const std::string_view rule = a.words.empty() ? std::string_view{} : a.words[0];
    int kind = s.parameters.dotKind;
    int ruleNumber = 0;
    // "all" is rule 2 and keeps the current dot kind; "only" is 1 and "except" is 3, each with the
    // kind given after it.
    if (rule == "all" && a.words.size() == 1) {
        ruleNumber = 2;
    } else if ((rule == "only" || rule == "except") && a.words.size() == 2) {
        if (!KindWord(s, a.words[1], kind)) return false;
        ruleNumber = rule == "only" ? 1 : 3;
    } else {
        return Fail(
            s, std::string("'clear-page' takes only KIND, all or except KIND: ") + command.usage);
    }
    ClearPageByKind(s.page, kind, ruleNumber);
    // The braille lines are cleared together with the page's dots, and the result becomes one undo
    // step.
    s.editor.brailleLines.Clear();
    s.editor.WriteSnapshot();
    return true;
}

// Adding a command takes one entry here.
constexpr Command kCommandTable[] = {
    {"paper", "paper A4|B5", RunPaper},
    {"kind", "kind S|M|L|LL|hidden", RunKind, true},
    {"interval", "interval 1..19", RunInterval, true},
    {"linekind", "linekind 0..12", RunLineKind, true},
    {"line", "line X0 Y0 X1 Y1", RunLine},
    {"hvline", "hvline X0 Y0 X1 Y1", RunHVLine},
    {"polyline", "polyline X0 Y0 X1 Y1 ... [closed]", RunPolyline},
    {"rectangle", "rectangle X0 Y0 X1 Y1", RunRectangle},
    {"lattice", "lattice X0 Y0 X1 Y1", RunLattice},
    {"table", "table X0 Y0 X1 Y1 ROWS COLUMNS", RunTable},
    {"triangle", "triangle X0 Y0 X1 Y1 X2 Y2", RunTriangle},
    {"circle", "circle CX CY PX PY", RunCircle},
    {"ellipse", "ellipse CX CY PX PY", RunEllipse},
    {"arc", "arc X0 Y0 X1 Y1 X2 Y2", RunArc},
    {"pie", "pie CX CY X1 Y1 X2 Y2", RunPie},
    {"spline", "spline X0 Y0 X1 Y1 ... [closed]", RunSpline},
    {"dot", "dot X Y", RunDot},
    {"braille", "braille X Y TEXT (the text, '#' included, runs to the end of the line)",
     RunBraille},
    {"braille-edit",
     "braille-edit X Y TEXT (the braille text written under X Y rewritten with TEXT; "
     "empty: erased)",
     RunBrailleEdit},
    {"braille-notation",
     "braille-notation literal|standard (the braille lines after it; standard by default)",
     RunBrailleNotation},
    {"view", "view portrait|landscape (the view area commands and tables turn with)", RunView,
     true},
    {"target", "target selected|all|except (which kinds an area picks; 'kind' is the selected)",
     RunTarget, true},
    {"area", "area rect X0 Y0 X1 Y1 | area polygon X1 Y1 X2 Y2 X3 Y3 ... | area all", RunArea,
     true},
    {"copy", "copy PX PY (the area's centre to the pointer; the area stays for more copies)",
     RunPlace<ToolModeId::Copy>, true},
    {"move", "move PX PY", RunPlace<ToolModeId::Move>, true},
    {"mirror-copy", "mirror-copy PX PY", RunPlace<ToolModeId::LineSymmetricCopy>, true},
    {"mirror-move", "mirror-move PX PY", RunPlace<ToolModeId::LineSymmetricMove>, true},
    {"point-copy", "point-copy PX PY", RunPlace<ToolModeId::PointSymmetricCopy>, true},
    {"point-move", "point-move PX PY", RunPlace<ToolModeId::PointSymmetricMove>, true},
    {"rotate-copy", "rotate-copy PX PY (in place, by the pointer's direction)",
     RunPlace<ToolModeId::RotateCopy>, true},
    {"rotate", "rotate PX PY", RunPlace<ToolModeId::Rotate>, true},
    {"rotate-copy-around", "rotate-copy-around CX CY PX PY", RunPlace<ToolModeId::RotateCopyFree>,
     true},
    {"rotate-around", "rotate-around CX CY PX PY", RunPlace<ToolModeId::RotateFree>, true},
    {"scale", "scale PX PY [hidden] [separate]", RunScale, true},
    {"change-kind", "change-kind BEFORE AFTER (over the current area, any target)", RunChangeKind,
     true},
    {"erase", "erase (the current area's picked kinds)", RunErase, true},
    {"clear-page", "clear-page only KIND | all | except KIND", RunClearPage},
    {"copy-clipboard", "copy-clipboard (the current area and target to the editor's clipboard)",
     RunCopyClipboard, true},
    {"cut-clipboard", "cut-clipboard (the same, then off the page)", RunCutClipboard, true},
    {"paste", "paste X Y (the editor's clipboard, its centre at the point)", RunPaste},
    {"save-component", "save-component PATH (the current area and target as a component)",
     RunSaveComponent, true},
    {"paste-component", "paste-component PATH X Y", RunPasteComponent},
    {"mark", "mark FILE.stzk N X Y (mark N, 0..19, its centre at the point)", RunMark},
    {"parabola", "parabola X0 Y0 X1 Y1 (the vertex, then the point fixing the shape)", RunParabola},
    {"hyperbola", "hyperbola X0 Y0 X1 Y1 (the origin, then a point on the curve)", RunHyperbola},
    {"sqrt", "sqrt X0 Y0 X1 Y1 (the irrational function: the vertex, then the shape)", RunSqrt},
    {"sin", "sin X0 Y0 X1 Y1 (the origin, then the width and height of the period)", RunSin},
    {"cos", "cos X0 Y0 X1 Y1", RunCos},
    {"tan", "tan X0 Y0 X1 Y1", RunTan},
    {"pattern", "pattern 0..15 (the painting pattern of the paint commands)", RunPattern, true},
    {"paint", "paint rect X0 Y0 X1 Y1 | paint polygon X1 Y1 X2 Y2 X3 Y3 ...", RunPaint},
    {"brush", "brush X Y (one left press of the paint brush)", RunBrush},
    {"unbrush", "unbrush X Y (one right press: erases the pattern under the brush)", RunUnbrush},
    {"autofill", "autofill X Y [hidden-is-boundary]", RunAutoFill},
    {"pick-figure", "pick-figure X Y (the registered figure nearest to the click)", RunPickFigure,
     true},
    {"figure-ratio", "figure-ratio 50..200 (percent of the stored figure)", RunFigureRatio, true},
    {"figure-move", "figure-move left|right|up|down 1|2|4|8|16|32", RunFigureMove, true},
    {"figure-style", "figure-style KIND INTERVAL LINEKIND", RunFigureStyle, true},
    {"figure-apply", "figure-apply (draws the edited figure in place of the stored one)",
     RunFigureApply, true},
    {"figure-erase", "figure-erase (erases the chosen figure's dots; its record stays)",
     RunFigureErase, true},
    {"undo", "undo (back one step, as BackSpace; the figures drawn in it are gone too)", RunUndo,
     true},
    {"redo", "redo (forward one step, as Shift+BackSpace)", RunRedo, true},
};

// A linear search with exact, case-sensitive names; the first entry with that name wins.
const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommandTable) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

// It must only be called with a name that is in the table, because a null result would be
// dereferenced.
const Command& CommandNamed(const char* name) { return *FindCommand(name); }

const Command& CommandRunning(bool (*run)(Session&, const Arguments&)) {
    for (const Command& command : kCommandTable) {
        if (command.run == run) return command;
    }
    // A function with no entry in the table falls back to the first entry.
    return kCommandTable[0];
}

// '\n' is not included because ReadLine has already split the lines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Skips leading blanks and returns the first word without splitting the whole line; RunScript uses
// it to spot braille lines before removing comments.
std::string_view FirstWord(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    return line.substr(0, end);
}

// Splits a line (comment already removed) into its command name and arguments.
std::string_view SplitLine(std::string_view line, Arguments& arguments) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    std::size_t afterFirst = line.size();
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        words.push_back(line.substr(start, i - start));
        if (words.size() == 1) afterFirst = i;
    }
    // A blank line, or a line that held only a comment, gives an empty name, which RunScript
    // skips.
    if (words.empty()) return {};
    arguments.words.assign(words.begin() + 1, words.end());
    std::string_view rest = line.substr(afterFirst);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    arguments.rest = rest;
    return words.front();
}

// Whether two paths name the same file, whether or not it exists yet.
bool SameFile(const std::string& a, const std::string& b) {
    // The folder is made canonical but the file name is kept, so a file that does not exist yet
    // still compares correctly through links or ".." in its folder. A folder that does not exist
    // falls back to its absolute path.
    auto resolved = [](const std::string& path) {
        const QFileInfo info(QString::fromStdString(path));
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') +
               info.fileName();
    };
    return resolved(a) == resolved(b);
}

// True when the path names the --from document itself, its .svxo or .vxo name, or its figure file.
// Without --from it is always false.
bool NamesStartDocument(const Session& session, const std::string& path) {
    if (session.fromPath.empty()) return false;
    const std::string& from = session.fromPath;
    for (const std::string& kept : {from, ReplaceExtension(from, ".svxo"),
                                    ReplaceExtension(from, ".vxo"), FigureFilePath(from)}) {
        if (SameFile(path, kept)) return true;
    }
    return false;
}

std::string CommandList() {
    std::string list = "\nScript commands:\n";
    for (const Command& command : kCommandTable) list += "  " + std::string(command.usage) + "\n";
    return list;
}

// Runs the script's lines in order; CR, LF and CR LF all end a line. Non-zero after the first
// line that fails, its message on stderr.
int RunScript(Session& session, TextScanner& script, const std::string& scriptName) {
    // No command needs a long line; a longer one is most likely not a script at all.
    constexpr std::size_t kLineLimit = 64 * 1024;
    std::string text;
    int lineNumber = 0;
    // Asking for one byte more than the limit makes an over-long line show up as a size greater
    // than kLineLimit.
    while (script.ReadLine(text, kLineLimit + 1)) {
        ++lineNumber;
        if (text.size() > kLineLimit) {
            std::fprintf(stderr, "%s:%d: line longer than %zu bytes\n", scriptName.c_str(),
                         lineNumber, kLineLimit);
            return kExitFailure;
        }
        std::string_view line = text;
        // '#' starts a comment, except in the text of a braille line, where it is the number
        // sign that the text may well hold.
        if (FirstWord(line) != "braille" && FirstWord(line) != "braille-edit") {
            const std::size_t comment = line.find('#');
            if (comment != std::string_view::npos) line = line.substr(0, comment);
        }

        Arguments arguments;
        const std::string_view name = SplitLine(line, arguments);
        if (name.empty()) continue;
        const Command* command = FindCommand(name);
        if (!command) {
            std::fprintf(stderr, "%s:%d: unknown command '%s'\n", scriptName.c_str(), lineNumber,
                         Printable(name).c_str());
            return kExitFailure;
        }
        // Error, usage flag and warning are reset for each line, so a message is never carried
        // over from an earlier line.
        session.error.clear();
        session.usage = false;
        session.warning.clear();
        // A command that does not keep the area acts like choosing another tool: the area ends,
        // and a figure-edit mode falls back to Freehand.
        if (!command->keepsArea) {
            // Choosing another tool ends an area and the choice of a figure to edit.
            session.area.reset();
            if (IsFigureEditMode(session.editor.toolMode)) {
                session.editor.toolMode = Code(ToolModeId::Freehand);
            }
        }
        // The first failing line ends the script, and its exit code depends on whether the failure
        // was a usage error.
        if (!command->run(session, arguments)) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), lineNumber,
                         Printable(session.error, kLineLimit).c_str());
            return session.usage ? kExitUsage : kExitFailure;
        }
        // A warning is printed with the line number, and the script goes on.
        if (!session.warning.empty()) {
            std::fprintf(stderr, "%s:%d: warning: %s\n", scriptName.c_str(), lineNumber,
                         Printable(session.warning, kLineLimit).c_str());
        }
    }
    return 0;
}

}  // namespace draw

// Runs a script on a fresh session without saving it. anyDot tells the caller whether the page
// ended with any dot.
int RunDrawScript(TextScanner& script, const std::string& scriptName, bool& anyDot) {
    draw::Session session;
    const int status = draw::RunScript(session, script, scriptName);
    anyDot = !session.page.IsEmpty();
    return status;
}

int RunDraw(int argc, char** argv) {
    using namespace draw;
    CommandLine commandLine(
        {"draw", "SCRIPT -o OUT.svxo", "SCRIPT", false,
         "Draws a document from a script of figure commands, committing each figure as the\n"
         "editor's tools do. One command per line (lines end in LF, CR LF or CR); '#' starts a\n"
         "comment (but not in a braille text); numbers are page coordinates. SCRIPT - reads\n"
         "standard input; -o - writes the document to standard output (without its figure\n"
         "file). What was saved goes to stderr.",
         false, true},
        {{"o", "the document to write", "OUT.svxo"},
         {"from", "start from this document and its figure file (never written)",
          "DOCUMENT.svxo"}});
    commandLine.SetHelpDetails(CommandList());
    // Parse returns a status when it has already ended the command, for example on an error; that
    // status is returned as it is.
    if (auto status = commandLine.Parse(argc, argv)) return *status;
    const std::string& scriptPath = commandLine.Arguments()[0];
    const std::string outPath = commandLine.Value("o");
    if (outPath.empty()) return commandLine.UsageError("no -o OUT.svxo given");
    const std::string fromPath = commandLine.Value("from");
    // The --from document must be a real file, because it is opened by path and its figure file is
    // looked up beside it.
    if (IsStandardStream(fromPath)) {
        return commandLine.UsageError("--from takes a document file, not standard input");
    }
    const bool toStandardOutput = IsStandardStream(outPath);
    // The document started from is never written: not as the output, not its figure file.
    if (!fromPath.empty() && !toStandardOutput &&
        SameFile(FigureFilePath(fromPath), FigureFilePath(outPath))) {
        return commandLine.UsageError("-o names the --from document; write to another name");
    }
    Session session(true);
    session.fromPath = fromPath;
    if (!fromPath.empty()) {
        // ScanInputDocument runs with a callback that does nothing; a false result ends the
        // command before the editor opens the document.
        if (!ScanInputDocument("draw", fromPath, [](TextScanner&) {})) return kExitFailure;
        if (!session.editor.OpenDocument(fromPath)) {
            return commandLine.FileError(fromPath, "cannot be read");
        }
    }
    int status = 0;
    // The script's status is taken inside the callback. A false read means the script itself could
    // not be read.
    const bool read = ScanInputFile("draw", scriptPath, [&](TextScanner& script) {
        status = RunScript(session, script, Printable(scriptPath));
    });
    if (!read) return kExitFailure;
    if (status != 0) return status;

    // Saving an empty page would delete an existing document of that name.
    if (session.page.IsEmpty()) {
        return commandLine.Fail("the script puts no dot on the page; nothing written");
    }
    if (toStandardOutput) {
        return WriteOutputFile("draw", outPath, DocumentText(session.page)) ? 0 : kExitFailure;
    }
    // errno is cleared so that the fallback reason reflects only this save.
    errno = 0;
    if (!session.editor.SaveDocumentAs(outPath)) {
        const int error = errno;
        // Named: the file that could not be written, the document or its figure file, with
        // the system's reason.
        const WriteFailure& failure = session.editor.SaveFailure();
        // The editor's recorded failure names the file that actually failed, the document or its
        // figure file, and gives its reason. The output path and errno are used only when it is
        // empty.
        return commandLine.FileError(failure.path.empty() ? outPath : failure.path,
                                     failure.reason.empty() ? WriteFailureReason(outPath, error)
                                                            : failure.reason);
    }
    // The saved path is the one the editor reports after SaveDocumentAs, not necessarily the -o
    // text as typed.
    const std::string& saved = session.editor.DocumentPath();
    // The first snapshot is the empty page the script started from.
    commandLine.Status(Printable(saved) + ": " +
                       std::to_string(session.page.Registry().UsedCount()) +
                       " figures registered, " +
                       std::to_string(session.editor.SnapshotsWritten() - 1) + " undo steps");
    return 0;
}

}  // namespace vixo::cli
