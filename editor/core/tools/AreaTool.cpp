/*
 * Looks up each editing mode's area-tool definition in a fixed table and drives a click-state
 * machine whose state lives in the session's clickState. State 0 takes the first point, state 1
 * grows a rectangle band or a polygon outline, and states 2 and 3 preview and place a transform,
 * with state 3 used only after a rotation centre is chosen. Immediate actions such as erase, kind
 * change, paint, clipboard and component save finish on the area itself, while transforms go
 * through Picked and then Place. The controller's dot edits run inside ChangePage, which takes
 * every mark off first; Redraw puts the marks back from the remembered bandTo_ and previewAt_
 * points. KindBrush is a separate drag tool that converts dot kinds in a square around the pointer
 * and writes one snapshot per stroke.
 */
#include "tools/AreaTool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Paths.h"
#include "tools/ClipboardTools.h"
#include "paint/PaintTool.h"

namespace vixo {

namespace {

using enum AreaAction;

// clang-format off
constexpr AreaToolDefinition kAreaTools[] = {
    // mode                            action      move   repeats centre lead   Ctrl closes, scales
    {ToolModeId::Copy,                 Transform,  false, true,   false, true,  false, false},
    {ToolModeId::LineSymmetricCopy,    Transform,  false, true,   false, false, false, false},
    {ToolModeId::PointSymmetricCopy,   Transform,  false, true,   false, false, false, false},
    {ToolModeId::RotateCopy,           Transform,  false, true,   false, true,  false, false},
    {ToolModeId::RotateCopyFree,       Transform,  false, true,   true,  false, false, false},
    {ToolModeId::Move,                 Transform,  true,  false,  false, true,  false, false},
    {ToolModeId::LineSymmetricMove,    Transform,  true,  false,  false, false, false, false},
    {ToolModeId::PointSymmetricMove,   Transform,  true,  false,  false, false, false, false},
    {ToolModeId::Rotate,               Transform,  true,  false,  false, true,  false, false},
    {ToolModeId::RotateFree,           Transform,  true,  false,  true,  false, false, false},
    {ToolModeId::ExpandToHidden,       Transform,  true,  false,  false, false, false, true},
    {ToolModeId::ExpandKeepKind,       Transform,  true,  false,  false, false, false, true},
    {ToolModeId::EraseArea,            Erase,      false, false,  false, false, true,  false},
    {ToolModeId::ChangeKind,           ChangeKind, false, false,  false, false, true,  false},
    {ToolModeId::CopyToClipboard,      Copy,       false, false,  false, false, true,  false},
    {ToolModeId::CutToClipboard,       Cut,        false, false,  false, false, true,  false},
    {ToolModeId::SaveComponent,        SaveComponent, false, false, false, false, true, false},
    {ToolModeId::PasteFromClipboard,   Transform,  false, true,   false, false, false, false, true},
    {ToolModeId::PasteComponent,       Transform,  false, true,   false, false, false, false, true},
    {ToolModeId::Marks,                Transform,  false, true,   false, false, false, false, true},
    {ToolModeId::Reference,            Transform,  false, true,   false, false, false, false, true},
    {ToolModeId::Paint,                Paint,      false, false,  false, false, true,  false},
};
// clang-format on

std::string ScaleRuleSuffix(bool separateScale) {
    // The hint names the rule Ctrl would switch to, so it is the opposite of the current setting.
    return separateScale ? " Ctrl-key to make the same scale." : " Ctrl-key to separate scale.";
}

}  // namespace

// Linear search of the static table; the returned pointer stays valid for the whole program, and
// nullptr means the mode has no area behaviour.
const AreaToolDefinition* AreaTool(int mode) {
    for (const AreaToolDefinition& tool : kAreaTools) {
        if (mode == tool.mode) return &tool;
    }
    return nullptr;
}

std::string AreaPrompt(const AreaToolDefinition& tool, int clickState, bool polygon,
                       bool separateScale) {
    // The dots of a paste come from elsewhere: no area of the page is asked for.
    if (tool.pastes && clickState < 2) return {};
    // Only the scaling tools mention the Ctrl scale rule, so every other tool gets an empty
    // suffix.
    const std::string suffix = tool.scales ? ScaleRuleSuffix(separateScale) : std::string();
    // Example: a scaling tool with a rectangle area at state 0 gets "Fix a vertex of the rectangle
    // area." followed by the scale hint for the current rule.
    switch (clickState) {
        case 0:
            return (polygon ? "Fix a starting point of the polygon area."
                            : "Fix a vertex of the rectangle area.") +
                   suffix;
        case 1:
            if (!polygon) return "Fix the opposing corner." + suffix;
            if (tool.scales) return "Specify a polygon area. Right click to cancel." + suffix;
            return "Fix the next point of the polygon area. (Right click to cancel)";
        case 2:
            // The order of these tests matters. Scaling wins first, then the clipboard paste gets
            // a plain destination prompt even though it repeats, then centre-choosing tools ask
            // for the centre, and everything else falls through to the state 3 prompt.
            if (tool.scales) return "Fix the size or the scale factor.";
            if (tool.mode == ToolModeId::PasteFromClipboard) return "Specify the destination.";
            if (tool.choosesCentre) return "Fix the center of rotation.";
            [[fallthrough]];
        case 3:
            return tool.repeats ? "Specify the destination. (Right click : Exit)"
                                : "Specify the destination.";
        default:
            return {};
    }
}

std::string RectangleBandText(PagePoint a, PagePoint b) {
    char text[96];
    // W and H are absolute coordinate differences, not inclusive counts: from (10,20) to (4,50)
    // this gives W=6 x H=30. snprintf truncates rather than overflowing the buffer.
    std::snprintf(text, sizeof text, " ( %3d , %3d ) -- ( %3d , %3d )  W=%3d x H=%3d", a.x, a.y,
                  b.x, b.y, std::abs(a.x - b.x), std::abs(a.y - b.y));
    return text;
}

std::string PolygonBandText(PagePoint a, PagePoint b) {
    char text[112];
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // L is the edge length truncated by the int cast, so dx=3, dy=4 gives 5 and dx=dy=1 gives 1.
    // The squares are formed in double so large differences cannot overflow int.
    std::snprintf(text, sizeof text, " ( %3d , %3d ) -> ( %3d , %3d )  W=%3d x H=%3d  L=%3d", a.x,
                  a.y, b.x, b.y, std::abs(dx), std::abs(dy),
                  int(std::sqrt(double(dx) * dx + double(dy) * dy)));
    return text;
}

// Every listed dot is erased first and then put again at its own coordinates with the new kind.
// The list itself is only read here, so its coordinates survive the erase.
void ChangeKindOfListedDots(CommitContext& context, int after) {
    DotPage& page = context.page;
    page.EraseListedDots();
    const DrawnDotList& list = page.DrawnDots();
    for (int i = 0; i < list.Count(); ++i) {
        page.PutDot(DrawnDotList::XOf(list[i]), DrawnDotList::YOf(list[i]), kPutPlain, after);
    }
    // The snapshot is written once, after all dots are put, so the whole polygon change becomes a
    // single step.
    context.writeSnapshot();
    page.MarkModified();
}

// --- the area controller ---

void AreaController::Reset() {
    // Takes every mark off the host and forgets the band and preview points, so the next
    // ShowPolygonBand or ShowPreview cannot skip drawing because the point looks unchanged. The
    // click state and the pointer are left alone.
    host_.HideBand();
    host_.HideTransform();
    host_.HideOutline();
    polygon_.Reset();
    area_ = {};
    bandTo_.reset();
    previewAt_.reset();
    polygonActive_ = false;
    leadPending_ = false;
    polygonFull_ = false;
}

void AreaController::Finish() {
    Reset();
    host_.SetPointerHidden(false);
    host_.SetCoordinateText({});
    // Clearing the drawn-dot list makes the next pick start from an empty list.
    session_.Page().DrawnDots().Clear();
    State() = 0;
}

void AreaController::NothingFound() {
    // Finish runs before the message so no band or preview stays on screen under the message box.
    Finish();
    host_.Attention(kNothingToTreat);
    host_.RestartMode();
}

void AreaController::ShowPolygonBand(PagePoint p) {
    // Mouse moves that land on the same page point redraw nothing; the band always starts at the
    // polygon's last vertex.
    if (bandTo_ == p) return;
    host_.ShowBand({false, polygon_.Last(), p});
    bandTo_ = p;
    host_.SetCoordinateText(PolygonBandText(polygon_.Last(), p));
}

void AreaController::MouseMove(const AreaToolDefinition& tool, PagePoint p) {
    switch (State()) {
        case 1:
            if (polygonActive_) {
                ShowPolygonBand(p);
            } else if (bandTo_ != p) {
                // The rectangle band runs from the start point saved by the first click to the
                // pointer.
                host_.ShowBand({true, session_.tool.start, p});
                bandTo_ = p;
                host_.SetCoordinateText(RectangleBandText(session_.tool.start, p));
            }
            break;
        case 2:
            if (leadPending_) {
                // The first movement after the pick brings the pointer over the source.
                leadPending_ = false;
                // LeadPointer is given the area's centre, so the pointer jumps over the source
                // dots only once per pick.
                host_.LeadPointer(area_.box.Centre());
            }
            ShowPreview(tool, p);
            break;
        case 3:
            ShowPreview(tool, p);
            break;
        default:
            break;
    }
}

void AreaController::ShowPreview(const AreaToolDefinition& tool, PagePoint p) {
    // Callers reset previewAt_ whenever the preview must be drawn again at an unchanged point.
    if (previewAt_ == p) return;
    // While a rotation centre is being chosen, the preview is sent without its dots and no
    // transform status text is shown.
    const bool choosingCentre = tool.choosesCentre && State() == 2;
    AreaPreview preview{
        Code(tool.mode), State(), area_, p, centre_, host_.Landscape(), session_.tool.separateScale,
        !choosingCentre, session_.tool.referenceLandscape};
    host_.ShowTransform(preview);
    previewAt_ = p;
    if (choosingCentre) return;
    // The transform is built from the same values the preview carries, so the status text matches
    // what is drawn.
    const AreaTransform transform = AreaTransform::For(
        preview.mode, area_.box, p, preview.landscape, centre_, preview.separateScale,
        preview.referenceLandscape);
    host_.SetCoordinateText(
        TransformStatusText(preview.mode, area_.box, transform, p, preview.landscape));
}

void AreaController::Click(const AreaToolDefinition& tool, PagePoint p) {
    // A paste mode places dots picked elsewhere; before they come it has nothing to do.
    if (tool.pastes && State() < 2) return;
    switch (State()) {
        case 0:
            polygon_.Reset();
            polygonFull_ = false;
            bandTo_.reset();
            // The area shape is fixed by the session setting at the first click and kept for the
            // whole area.
            polygonActive_ = session_.tool.polygonArea;
            if (polygonActive_) {
                polygon_.Click(p);
            } else {
                session_.tool.start = p;
            }
            State() = 1;
            break;
        case 1:
            if (!polygonActive_) {
                RectangleDone(tool, p);
                break;
            }
            // Started is only expected for the first vertex, which state 0 has already added, so
            // it changes nothing here.
            switch (polygon_.Click(p)) {
                case PolygonArea::Step::Added: {
                    const auto& vertices = polygon_.Vertices();
                    host_.AddOutlineEdge(vertices[vertices.size() - 2], p);
                    // The band already ends at p, where the pointer is, so without this reset
                    // ShowPolygonBand would skip redrawing it from the new vertex.
                    bandTo_.reset();
                    ShowPolygonBand(p);
                    break;
                }
                case PolygonArea::Step::Refused:
                    // The refused vertex is not added; the flag is exposed through PolygonFull()
                    // and is cleared again when a vertex is taken back.
                    polygonFull_ = true;
                    break;
                case PolygonArea::Step::Closes:
                    ClosePolygon(tool);
                    break;
                case PolygonArea::Step::Started:
                    break;
            }
            break;
        case 2:
            if (tool.choosesCentre) {
                // The centre-choosing preview is replaced by a full one; resetting previewAt_
                // forces the redraw even though the pointer has not moved.
                host_.HideTransform();
                previewAt_.reset();
                centre_ = p;
                State() = 3;
                ShowPreview(tool, p);
                break;
            }
            Place(tool, p);
            break;
        case 3:
            Place(tool, p);
            break;
        default:
            break;
    }
}

void AreaController::Picked(const AreaToolDefinition& tool, const PickedArea& area) {
    area_ = area;
    // The rotation centre defaults to the box centre unless a centre-choosing tool's click
    // replaces it in state 2.
    centre_ = area.box.Centre();
    State() = 2;
    previewAt_.reset();
    leadPending_ = tool.leadsPointer;
    // Any nonzero setting hides the pointer during the destination phase, and Finish shows it
    // again.
    if (session_.settings.drawing.eraseCursorAfterArea != 0) host_.SetPointerHidden(true);
}

void AreaController::RectangleDone(const AreaToolDefinition& tool, PagePoint corner) {
    host_.HideBand();
    bandTo_.reset();
    const PagePoint start = session_.tool.start;
    // The start point from state 0 and this corner make the box; entire is false because the user
    // drew this rectangle.
    ActOnRectangle(tool, AreaBox::From(start.x, start.y, corner.x, corner.y), false);
}

void AreaController::ActOnRectangle(const AreaToolDefinition& tool, const AreaBox& box,
                                    bool entire) {
    DotPage& page = session_.Page();
    const int kind = session_.drawing.dotKind;
    const int filter = session_.tool.targetFilter;
    switch (tool.action) {
        case Transform:
            // Transforms keep the picked dots in the page's drawn-dot list for the destination
            // phase; an empty pick abandons the operation and restarts the mode.
            if (PickRectangle(page, box.x0, box.y0, box.x1, box.y1, kind, filter) == 0) {
                NothingFound();
                return;
            }
            Picked(tool, {box, false, entire});
            return;
        case Erase:
            // A drawn rectangle with nothing in it is dropped silently, and only the whole-page
            // request reports that nothing was found.
            if (PickRectangle(page, box.x0, box.y0, box.x1, box.y1, kind, filter) > 0) {
                ChangePage(
                    [&] { page.EraseRectangle(box.x0, box.y0, box.x1, box.y1, filter, kind); });
            } else if (entire) {
                host_.Attention(kNothingToTreat);
            }
            break;
        case Copy:
        case Cut:
        case SaveComponent:
            // The rectangle's cells are written as the filter takes them; an area without
            // any writes an empty file (except that a cut says so).
            PickRectangle(page, box.x0, box.y0, box.x1, box.y1, kind, filter);
            ToClipboardOrComponent(tool, {box, false, entire});
            return;
        case ChangeKind:
            // The drawn-dot list is reset with the current kind and filter before the rectangle's
            // kinds change.
            page.ResetDrawnDotList(kind, filter);
            ChangePage([&] {
                ChangeKindInRectangle(page, box.x0, box.y0, box.x1, box.y1,
                                      session_.tool.kindBefore, session_.tool.kindAfter);
            });
            page.MarkModified();
            break;
        case Paint:
            ChangePage([&] {
                PaintRectangle(page, CurrentPattern(session_, host_.Landscape()), {box.x0, box.y0},
                               {box.x1, box.y1});
            });
            break;
    }
    // Erasing and the kind change are done at once; the next area may follow, except after
    // erasing the whole page.
    session_.WriteSnapshot();
    host_.SetCoordinateText({});
    State() = 0;
    if (entire && tool.action == Erase) host_.ReturnToBasicMode();
}

void AreaController::ClosePolygon(const AreaToolDefinition& tool) {
    host_.HideBand();
    bandTo_.reset();
    // Closing the polygon adds the final edge from the last vertex back to the first on the
    // outline.
    polygon_.Close();
    host_.AddOutlineEdge(polygon_.Last(), polygon_.First());
    DotPage& page = session_.Page();
    const Bounds& b = polygon_.Box();
    // Paint stamps the polygon directly without picking any dots, so it cannot end with nothing
    // found.
    if (tool.action == Paint) {
        ChangePage([&] {
            PaintPolygon(page, CurrentPattern(session_, host_.Landscape()), polygon_.Outline(), b);
        });
        session_.WriteSnapshot();
        Finish();
        return;
    }
    // The kind change treats the dots of its before kind, whatever the target filter.
    const bool change = tool.action == ChangeKind;
    const int kind = change ? session_.tool.kindBefore : session_.drawing.dotKind;
    const int filter = change ? int(kTargetSelected) : session_.tool.targetFilter;
    // For a kind change, an area holding no dots of the before kind counts as nothing found.
    if (PickPolygon(page, polygon_.Outline(), b, kind, filter) == 0) {
        NothingFound();
        return;
    }
    // The picked box is the polygon's bounds, flagged as a polygon so ShowOutline keeps drawing
    // the closing edge during the destination phase.
    const PickedArea area{AreaBox::From(b.xMin, b.yMin, b.xMax, b.yMax), true, false};
    // Only the kind change uses this context.
    CommitContext context = session_.FigureCommitContext();
    switch (tool.action) {
        case Transform:
            Picked(tool, area);
            return;
        case Erase:
            ChangePage([&] { page.EraseListedDots(); });
            // The erase writes its snapshot here, while the kind change writes its own inside
            // ChangeKindOfListedDots.
            session_.WriteSnapshot();
            break;
        case ChangeKind:
            ChangePage([&] { ChangeKindOfListedDots(context, session_.tool.kindAfter); });
            break;
        case Copy:
        case Cut:
        case SaveComponent:
            ToClipboardOrComponent(tool, area);
            return;
        case Paint:
            break;
    }
    Finish();
}

void AreaController::ToClipboardOrComponent(const AreaToolDefinition& tool,
                                            const PickedArea& area) {
    const int kind = session_.drawing.dotKind;
    const int filter = session_.tool.targetFilter;
    const bool landscape = host_.Landscape();
    DotPage& page = session_.Page();
    switch (tool.action) {
        case Copy:
            // A clipboard that cannot be written is left as it was, silently.
            WriteArea(page, area, filter, kind, landscape, false, ClipboardFilePath());
            break;
        case Cut: {
            CommitContext context = session_.FigureCommitContext();
            // The outcome starts as success; CutArea's result replaces it inside ChangePage before
            // it is checked.
            CutOutcome outcome = CutOutcome::Cut;
            ChangePage([&] {
                outcome = CutArea(context, area, filter, kind, landscape, ClipboardFilePath());
            });
            if (outcome == CutOutcome::WriteFailed) host_.Attention(kClipboardWriteFailed);
            if (outcome == CutOutcome::NothingFound) host_.Attention(kNothingToTreat);
            break;
        }
        case SaveComponent: {
            const std::string path = host_.AskComponentPath(
                area.polygon ? "Save a part of data as a component" : "Save a part of data");
            // An empty path means the dialog was cancelled, so nothing is written and no failure
            // is reported.
            if (!path.empty() && !WriteArea(page, area, filter, kind, landscape, true, path)) {
                host_.Attention(kComponentWriteFailed);
            }
            break;
        }
        default:
            break;
    }
    // Every clipboard or component action ends the area and leaves the mode.
    Finish();
    host_.ReturnToBasicMode();
}

void AreaController::StartPaste(const AreaBox& box) {
    // Reset is used rather than Finish because the drawn-dot list already holds the dots being
    // pasted.
    Reset();
    area_ = {box, false, false};
    centre_ = box.Centre();
    // Jumping straight to state 2 opens the destination phase; the area is never a polygon or the
    // entire page.
    State() = 2;
    session_.tool.previewState = 1;
}

void AreaController::Place(const AreaToolDefinition& tool, PagePoint p) {
    // Cleared so the preview shown after placing is drawn even at the same point.
    previewAt_.reset();
    const AreaTransform transform = AreaTransform::For(
        Code(tool.mode), area_.box, p, host_.Landscape(), centre_, session_.tool.separateScale,
        session_.tool.referenceLandscape);
    CommitContext context = session_.FigureCommitContext();
    host_.SetCoordinateText({});
    bool placed = false;
    // ChangePage has taken all marks off, so a repeating tool must draw the outline and preview
    // again below.
    ChangePage([&] { placed = PlaceTransform(context, transform, tool.move); });
    // Without an angle nothing is put and the operation goes on; copies go on anyway.
    if (placed && !tool.repeats) {
        Finish();
        return;
    }
    ShowOutline();
    ShowPreview(tool, p);
}

void AreaController::RightPress(const AreaToolDefinition& tool, PagePoint p) {
    switch (State()) {
        case 1:
            host_.HideBand();
            bandTo_.reset();
            // In a polygon, the right click takes back the last vertex and its edge; if nothing
            // can be removed, or the area is a rectangle, the area is abandoned and state 0
            // returns.
            if (polygonActive_ && polygon_.RemoveLast()) {
                host_.RemoveLastOutlineEdge();
                polygonFull_ = false;
                ShowPolygonBand(p);
                return;
            }
            polygon_.Reset();
            polygonActive_ = false;
            State() = 0;
            return;
        case 2:
        case 3:
            // During the destination phase the right click ends the operation, and paste modes
            // also leave for the basic mode.
            Finish();
            if (tool.pastes) host_.ReturnToBasicMode();
            return;
        default:
            return;
    }
}

bool AreaController::CtrlKey(const AreaToolDefinition& tool) {
    // The scale rule can only be switched before the destination phase, at states 0 and 1.
    if (tool.scales && State() <= 1) {
        session_.tool.separateScale = !session_.tool.separateScale;
        host_.ScaleRuleChanged();
        return true;
    }
    // Closing needs at least three vertices, so Ctrl on a one- or two-point polygon is not taken
    // and the caller sees false.
    if (tool.ctrlCloses && State() == 1 && polygonActive_ && polygon_.Count() >= 3) {
        ClosePolygon(tool);
        return true;
    }
    return false;
}

void AreaController::EntireArea(const AreaToolDefinition& tool) {
    if (State() != 0 || tool.pastes) return;
    const DotPage& page = session_.Page();
    // The box covers every cell of the page; for example, a 640 by 400 page gives (0,0) to
    // (639,399).
    ActOnRectangle(tool, AreaBox::From(0, 0, page.Width() - 1, page.Height() - 1), true);
}

void AreaController::Redraw(const AreaToolDefinition& tool) {
    // The page image was recomposed: every mark is gone; draw the outline, the band and the
    // preview of the moment once more (after the page change under way, if any).
    if (changingPage_) return;
    ShowOutline();
    if (State() == 1 && bandTo_) {
        // The point is taken and bandTo_ cleared so ShowPolygonBand's same-point check does not
        // skip the redraw.
        const PagePoint to = *bandTo_;
        bandTo_.reset();
        if (polygonActive_) {
            ShowPolygonBand(to);
        } else {
            host_.ShowBand({true, session_.tool.start, to});
            bandTo_ = to;
        }
    }
    if (State() >= 2 && previewAt_) {
        const PagePoint at = *previewAt_;
        previewAt_.reset();
        ShowPreview(tool, at);
    }
}

void AreaController::ShowOutline() {
    if (!polygonActive_) return;
    const auto& vertices = polygon_.Vertices();
    // Draws edges between consecutive vertices; four vertices give three edges here.
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        host_.AddOutlineEdge(vertices[i - 1], vertices[i]);
    }
    // The closing edge appears only once a polygon area has been picked and the destination phase
    // has begun.
    if (State() >= 2 && area_.polygon) host_.AddOutlineEdge(polygon_.Last(), polygon_.First());
}

template <class Change>
void AreaController::ChangePage(Change change) {
    // Dots painted under a mark would be spoilt when the mark comes off: nothing is shown
    // while the page changes.
    host_.HideBand();
    host_.HideTransform();
    host_.HideOutline();
    // Redraw checks this flag, so a recomposition during the change does not put marks back over
    // dots still changing.
    changingPage_ = true;
    change();
    changingPage_ = false;
}

// --- the kind brush ---

void KindBrush::Convert(PagePoint p) {
    // The square spans 2d+1 cells per side: with d=3 at (10,10) it covers (7,7) to (13,13).
    // Inverse swaps the before and after kinds.
    const int d = session_.drawing.interval;
    const int before = inverse_ ? session_.tool.kindAfter : session_.tool.kindBefore;
    const int after = inverse_ ? session_.tool.kindBefore : session_.tool.kindAfter;
    DotPage& page = session_.Page();
    ChangeKindInRectangle(page, p.x - d, p.y - d, p.x + d, p.y + d, before, after);
    page.MarkModified();
}

void KindBrush::Press(PagePoint p, bool inverse) {
    // The drawn-dot list is cleared before the stroke begins.
    session_.Page().DrawnDots().Clear();
    down_ = true;
    inverse_ = inverse;
    last_ = p;
    Convert(p);
}

void KindBrush::Move(PagePoint p) {
    if (!down_) return;
    const int d = session_.drawing.interval;
    const int dx = p.x - last_.x;
    const int dy = p.y - last_.y;
    // The brush converts again only after moving about half the interval, using integer division:
    // d=4 needs a squared distance of 4, so a step of 2; d=1 gives a threshold of 0, so every move
    // converts.
    if (dx * dx + dy * dy < d * d / 4) return;
    last_ = p;
    Convert(p);
}

void KindBrush::Release() {
    if (!down_) return;
    down_ = false;
    // The snapshot is written only on release, so a whole stroke becomes one step; a release
    // without a press does nothing.
    session_.WriteSnapshot();
}

}  // namespace vixo
