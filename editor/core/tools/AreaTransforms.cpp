/*
 * Computes where each picked dot lands under a tool mode, and carries out the area edits built on
 * that. AreaTransform::For reads the mode, the area box and the pointer once and fixes a kind with
 * its parameters (centre, mirror axis, cosine and sine, scale factors, put kind). Target then maps
 * each source cell with those parameters, and the status text and the marks reuse For or Target
 * for mirroring, so they agree with the placement. PlaceTransform reads the page's drawn-dot list
 * as its source. ChangeKindInRectangle and ClearPageByKind fill that list with the old dots, which
 * RestoreListedDots can write back.
 */
#include "tools/AreaTransforms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BatchedRepaint.h"
#include "ReferencePage.h"
#include <cstdlib>

namespace vixo {

namespace {

// The angle display's full turn: the constant the angle panel has always used.
constexpr double kTurn = 6.283;

// Denominators and numerators of the scale factors are at least 1.
double AtLeastOne(double value) { return value < 1 ? 1 : value; }

}  // namespace

// The transform starts as Kind::None, so an unlisted mode, or a rotation with no defined angle,
// gives one whose Valid() is false. centre_ defaults to the box centre, which Translate, Scale and
// Paste use; rotation overwrites it.
AreaTransform AreaTransform::For(int mode, const AreaBox& box, PagePoint pointer, bool landscape,
                                 PagePoint centre, bool separateScale, bool referenceLandscape) {
    AreaTransform t;
    t.pointer_ = pointer;
    t.centre_ = box.Centre();
    const int px = pointer.x;
    const int py = pointer.y;
    const int cx = box.cx;
    const int cy = box.cy;
    // The kind is set only when this runs, so a rotate case that skips it keeps Kind::None. Cosine
    // and sine are cached once here instead of being computed for every dot in Target.
    auto rotate = [&t](PagePoint about, double angle) {
        t.kind_ = Kind::Rotate;
        t.centre_ = about;
        t.angle_ = angle;
        t.cos_ = std::cos(angle);
        t.sin_ = std::sin(angle);
    };
    switch (static_cast<ToolModeId>(mode)) {
        case ToolModeId::Copy:
        case ToolModeId::Move:
            t.kind_ = Kind::Translate;
            break;
        case ToolModeId::PointSymmetricCopy:
        case ToolModeId::PointSymmetricMove:
            t.kind_ = Kind::PointSymmetric;
            break;
        case ToolModeId::LineSymmetricCopy:
        case ToolModeId::LineSymmetricMove: {
            t.kind_ = Kind::Mirror;
            // The pointer's larger offset from the centre picks the screen's mirror axis;
            // in landscape the page's axes are turned against the screen's.
            const bool wide = std::abs(px - cx) > std::abs(py - cy);
            // Example: box centre (10,10) and pointer (20,12) make wide true. In portrait mirrorX_
            // is true (a vertical line through the pointer); in landscape it flips to false.
            t.mirrorX_ = wide != landscape;
            break;
        }
        case ToolModeId::RotateCopy:
        case ToolModeId::Rotate:
            // The angle from the box centre to the pointer, in radians from atan2 (−π..π). For
            // example, centre (0,0) and pointer (0,5) give π/2. angle_ is kept even when no
            // rotation is set, so Angle() still has a value for the status text.
            t.angle_ = std::atan2(double(py - cy), double(px - cx));
            // A pointer on the centre gives no direction, so the kind stays None and nothing is
            // placed.
            if (pointer != box.Centre()) rotate(box.Centre(), t.angle_);
            break;
        case ToolModeId::RotateCopyFree:
        case ToolModeId::RotateFree: {
            // The box midpoint is taken from the corners in doubles, so it can fall between dots.
            const double xm = (box.x0 + box.x1) / 2.0;
            const double ym = (box.y0 + box.y1) / 2.0;
            // The turn from the direction centre→midpoint to the direction centre→pointer, so the
            // area turns by what the pointer swept about the chosen centre. Example: centre (0,0),
            // midpoint (10,0) and pointer (0,10) give π/2 − 0 = π/2.
            t.angle_ = std::atan2(double(py - centre.y), double(px - centre.x)) -
                       std::atan2(ym - centre.y, xm - centre.x);
            // Either direction is undefined when its end sits on the centre of rotation.
            const bool noAngle = pointer == centre || (xm == centre.x && ym == centre.y);
            if (!noAngle) rotate(centre, t.angle_);
            break;
        }
        case ToolModeId::PasteFromClipboard:
        case ToolModeId::Marks:
        case ToolModeId::PasteComponent:
        case ToolModeId::Reference:
            // The pasted part keeps the orientation it had on the screen.
            t.kind_ = Kind::Paste;
            // Both orientations are passed on to ReferenceTarget when Target maps each dot.
            t.landscape_ = landscape;
            t.sourceLandscape_ = mode == ToolModeId::Reference && referenceLandscape;
            break;
        case ToolModeId::ExpandToHidden:
        case ToolModeId::ExpandKeepKind:
            t.kind_ = Kind::Scale;
            t.separate_ = separateScale;
            if (mode == ToolModeId::ExpandToHidden) t.putKind_ = kDotHidden;
            if (separateScale) {
                // AtLeastOne keeps a flat box from dividing by zero and keeps a pointer on the
                // centre from giving factor 0. Example: a box 20 wide with the pointer 10 right of
                // the centre gives fx = 30/20 = 1.5.
                const double width = AtLeastOne(std::abs(box.x0 - box.x1));
                const double height = AtLeastOne(std::abs(box.y0 - box.y1));
                t.fx_ = AtLeastOne(3.0 * std::abs(cx - px)) / width;
                t.fy_ = AtLeastOne(3.0 * std::abs(cy - py)) / height;
            } else {
                const double diagonal =
                    AtLeastOne(std::hypot(double(box.x0 - box.x1), double(box.y0 - box.y1)));
                // One factor for both axes: three times the pointer's distance over the box
                // diagonal. Example: a 30×40 box (diagonal 50) with the pointer 10 away gives
                // 30/50 = 0.6.
                const double reach = AtLeastOne(3.0 * std::hypot(double(cx - px), double(cy - py)));
                t.fx_ = t.fy_ = reach / diagonal;
            }
            break;
        default:
            break;
    }
    return t;
}

// Maps one source cell with the parameters For fixed. Targets may land off the page; callers
// decide what to do with those.
PagePoint AreaTransform::Target(int x, int y) const {
    const int px = pointer_.x;
    const int py = pointer_.y;
    const int cx = centre_.x;
    const int cy = centre_.y;
    switch (kind_) {
        case Kind::Translate:
            // Shifts by the vector from the centre to the pointer, so the box centre ends up under
            // the pointer.
            return {x + (px - cx), y + (py - cy)};
        case Kind::PointSymmetric:
            // Reflection through the pointer: with the pointer at (5,5), the cell (3,4) goes to
            // (7,6).
            return {2 * px - x, 2 * py - y};
        case Kind::Mirror:
            return mirrorX_ ? PagePoint{2 * px - x, y} : PagePoint{x, 2 * py - y};
        case Kind::Rotate:
            // Rotation about centre_ by the cached cosine and sine. int() truncates toward zero,
            // so targets are not rounded.
            return {int(cx + cos_ * (x - cx) - sin_ * (y - cy)),
                    int(cy + sin_ * (x - cx) + cos_ * (y - cy))};
        case Kind::Scale:
            // Scales the offset from the box centre on each axis. With fx 1.5, a dot 4 right of
            // the centre lands 6 right.
            return {int(cx + (x - cx) * fx_), int(cy + (y - cy) * fy_)};
        case Kind::Paste:
            // The file's first coordinate runs across the screen, the second down it (a
            // reference turned on its own screen: down and back across it).
            {
                // centre_ is the source box centre and pointer_ the placement point.
                const PageCell target =
                    ReferenceTarget(x, y, cx, cy, px, py, sourceLandscape_, landscape_);
                return {target.x, target.y};
            }
        case Kind::None:
            break;
    }
    // None leaves the dot where it was.
    return {x, y};
}

// Builds the panel line in a 96-byte buffer; snprintf cuts off anything longer.
std::string TransformStatusText(int mode, const AreaBox& box, const AreaTransform& transform,
                                PagePoint pointer, bool landscape) {
    char text[96];
    auto centreTo = [&](int x, int y) {
        std::snprintf(text, sizeof text, " Center of the area : ( %3d , %3d ) --> ( %3d , %3d )",
                      box.cx, box.cy, x, y);
        return std::string(text);
    };
    switch (static_cast<ToolModeId>(mode)) {
        case ToolModeId::Copy:
        case ToolModeId::Move:
            // A translate puts the area centre on the pointer, so the pointer is the new centre.
            return centreTo(pointer.x, pointer.y);
        case ToolModeId::PointSymmetricCopy:
        case ToolModeId::PointSymmetricMove:
            // The same reflection through the pointer as Target's PointSymmetric case, applied to
            // the area centre.
            return centreTo(2 * pointer.x - box.cx, 2 * pointer.y - box.cy);
        case ToolModeId::LineSymmetricCopy:
        case ToolModeId::LineSymmetricMove: {
            // Going through Target keeps the shown axis the same as the one For chose.
            const PagePoint mirrored = transform.Target(box.cx, box.cy);
            return centreTo(mirrored.x, mirrored.y);
        }
        case ToolModeId::RotateCopy:
        case ToolModeId::Rotate:
        case ToolModeId::RotateCopyFree:
        case ToolModeId::RotateFree: {
            double angle = transform.Angle();
            // Moves atan2's negative half into the positive range before converting to degrees:
            // −1.5708 becomes 4.7122, which prints as 270.0.
            if (angle < 0) angle += kTurn;
            std::snprintf(text, sizeof text, " Angle of rotation=%3.1f\u00b0", angle * 360 / kTurn);
            return text;
        }
        case ToolModeId::PasteFromClipboard:
        case ToolModeId::Marks:
        case ToolModeId::PasteComponent:
        case ToolModeId::Reference:
            std::snprintf(text, sizeof text, " ( %3d , %3d )", pointer.x, pointer.y);
            return text;
        case ToolModeId::ExpandToHidden:
        case ToolModeId::ExpandKeepKind:
            if (!transform.SeparateScale()) {
                // A uniform scale stores the same factor in both fx and fy, so FactorX alone is
                // shown.
                std::snprintf(text, sizeof text, " Scale factor=%3.2f", transform.FactorX());
            } else {
                // W and H are the screen's: the page's axes are turned in landscape.
                const double w = landscape ? transform.FactorY() : transform.FactorX();
                const double h = landscape ? transform.FactorX() : transform.FactorY();
                std::snprintf(text, sizeof text, " W= x%3.2f  H= x%3.2f", w, h);
            }
            return text;
        default:
            // Modes without a transform give an empty text.
            return {};
    }
}

// Two diagonal segments crossing at p. before and after apply to both axes, so 4,5 gives
// (x−4,y−4)→(x+5,y+5) and (x−4,y+4)→(x+5,y−5).
void AddCross(std::vector<PageSegment>& marks, PagePoint p, int before, int after) {
    marks.push_back({{p.x - before, p.y - before}, {p.x + after, p.y + after}});
    marks.push_back({{p.x - before, p.y + before}, {p.x + after, p.y - after}});
}

// The mirror axis is recomputed through For, so the drawn line matches where the dots will go.
std::vector<PageSegment> TransformMarks(int mode, int state, const PickedArea& area,
                                        PagePoint pointer, PagePoint centre, bool landscape) {
    std::vector<PageSegment> marks;
    const AreaBox& box = area.box;
    const PagePoint areaCentre = box.Centre();
    switch (static_cast<ToolModeId>(mode)) {
        case ToolModeId::PointSymmetricCopy:
        case ToolModeId::PointSymmetricMove:
            AddCross(marks, pointer, 6, 6);
            break;
        case ToolModeId::LineSymmetricCopy:
        case ToolModeId::LineSymmetricMove: {
            AddCross(marks, areaCentre, 4, 5);
            const AreaTransform t = AreaTransform::For(mode, box, pointer, landscape);
            if (t.MirrorsX()) {
                // A vertical mirror line at the pointer's x, spanning the box's height.
                marks.push_back({{pointer.x, box.y0}, {pointer.x, box.y1}});
            } else {
                marks.push_back({{box.x0, pointer.y}, {box.x1, pointer.y}});
            }
            break;
        }
        case ToolModeId::RotateCopy:
        case ToolModeId::Rotate:
        case ToolModeId::ExpandToHidden:
        case ToolModeId::ExpandKeepKind:
            AddCross(marks, areaCentre, 3, 4);
            break;
        case ToolModeId::RotateCopyFree:
        case ToolModeId::RotateFree: {
            // Once the centre of rotation is chosen (state 3), the cross and the line to the area
            // centre stay on it; before that, they follow the pointer.
            const PagePoint at = state == 3 ? centre : pointer;
            marks.push_back({at, areaCentre});
            AddCross(marks, at, 3, 4);
            break;
        }
        default:
            break;
    }
    // A polygon's outline is shown elsewhere, and paste modes have no picked rectangle, so only a
    // rectangle area outside paste modes gets its four edges here.
    if (!area.polygon && !IsPasteMode(mode)) {
        const PagePoint corners[4] = {
            {box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
        // (i+1)%4 closes the outline from the last corner back to the first.
        for (int i = 0; i < 4; ++i) marks.push_back({corners[i], corners[(i + 1) % 4]});
    }
    return marks;
}

// A polygon pick already listed its dots, so exactly those are erased. A rectangle is erased again
// by the filter and kind saved at the pick.
void EraseArea(DotPage& page, const PickedArea& area) {
    if (area.polygon) {
        page.EraseListedDots();
        return;
    }
    const DrawnDotList& list = page.DrawnDots();
    page.EraseRectangle(area.box.x0, area.box.y0, area.box.x1, area.box.y1, list.savedPickFilter,
                        list.savedPickKind);
}

bool PlaceTransform(CommitContext& context, const AreaTransform& transform, bool move) {
    // An invalid transform returns before the page or the snapshot is touched.
    if (!transform.Valid()) return false;
    DotPage& page = context.page;
    // Copies placed from the same pick may lie in the area by now: they are not the source.
    bool changed = move && page.ErasePickedDots() > 0;
    const DrawnDotList& list = page.DrawnDots();
    for (int i = 0; i < list.Count(); ++i) {
        const int code = list[i];
        // Each source dot is read from the drawn-dot list, not from the page, since a move has
        // just erased the page cells.
        const PagePoint t = transform.Target(DrawnDotList::XOf(code), DrawnDotList::YOf(code));
        const int kind = transform.PutKind(DrawnDotList::KindOf(code));
        // A put that would change no cell is skipped, so it neither counts as a change nor causes
        // a snapshot.
        if (!page.PutChangesCell(t.x, t.y, kind)) continue;
        page.PutDot(t.x, t.y, kPutPlain, kind);
        changed = true;
    }
    // Nothing put (an empty pick, an empty mark, every target kept or off the page): no step.
    if (!changed) return true;
    // One snapshot for the whole placement, taken after every put, so one undo reverts the entire
    // step.
    context.writeSnapshot();
    page.MarkModified();
    return true;
}

int ChangeKindInRectangle(DotPage& page, int x0, int y0, int x1, int y1, int before, int after) {
    // Equal kinds would change nothing, so the page is left untouched and 0 is returned.
    if (before == after) return 0;
    const Bounds area = ClampToPage(page, x0, y0, x1, y1);
    // The repaint object is held for the whole scan, around every per-cell observer call.
    BatchedRepaint repaint(page);
    PageObserver* observer = page.Observer();
    int changed = 0;
    for (int x = area.xMin; x <= area.xMax; ++x) {
        for (int y = area.yMin; y <= area.yMax; ++y) {
            if (page.Cell(x, y) != before) continue;
            // The write skips the put-dot rule. The old kind is appended to the list, so the
            // change is recorded dot by dot.
            page.SetCellRaw(x, y, after);
            page.DrawnDots().Append(before, x, y);
            if (observer) {
                // Each changed cell is repainted on its own: the old kind erased, then the new one
                // painted.
                observer->EraseDot(x, y, before);
                observer->PaintDot(x, y, after);
            }
            ++changed;
        }
    }
    return changed;
}

int ClearPageByKind(DotPage& page, int kind, int rule) {
    // Resetting with this kind and rule first means the list holds only the dots cleared now, and
    // its count becomes the return value.
    page.ResetDrawnDotList(kind, rule);
    DrawnDotList& list = page.DrawnDots();
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            const int cell = page.Cell(x, y);
            // PassesTarget decides from the rule and the kind which cells are cleared.
            if (!PassesTarget(cell, kind, rule)) continue;
            page.SetCellRaw(x, y, kNoDot);
            list.Append(cell, x, y);
        }
    }
    // Figures are removed here, while only dots go into the list, so RestoreListedDots cannot
    // bring figures back.
    page.Registry().RemoveByKind(rule, kind);
    // One full recompose after the scan instead of per-cell observer calls.
    if (PageObserver* observer = page.Observer()) observer->Recompose();
    page.MarkModified();
    return list.Count();
}

// Writes each listed dot's kind back to its cell without the put-dot rule, then recomposes once.
// The list itself is not changed.
void RestoreListedDots(DotPage& page) {
    const DrawnDotList& list = page.DrawnDots();
    for (int i = 0; i < list.Count(); ++i) {
        const int code = list[i];
        page.SetCellRaw(DrawnDotList::XOf(code), DrawnDotList::YOf(code),
                        DrawnDotList::KindOf(code));
    }
    if (PageObserver* observer = page.Observer()) observer->Recompose();
    page.MarkModified();
}

}  // namespace vixo
