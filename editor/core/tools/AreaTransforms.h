// What the area operations do to the picked dots: the targets of copy, move, symmetry,
// rotation and scaling, the place step that puts them (erasing a move's source first), the
// kind change and the whole-page clear by kind. The window's final clicks and `vixo draw`
// both run these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DotPage.h"
#include "figures/FigureCommit.h"
#include "tools/AreaPick.h"
#include "tools/ToolModes.h"

namespace vixo {

// The area a pick left behind: its box, whether it is a polygon (its outline is shown, an
// erase takes exactly the picked dots) and whether it is the whole page.
struct PickedArea {
    AreaBox box;
    bool polygon = false;
    bool entire = false;
};

// Where the picked dots go for one pointer position.
class AreaTransform {
public:
    enum class Kind { None, Translate, PointSymmetric, Mirror, Rotate, Scale, Paste };

    // mode: 40..51, 13, 14 or a paste (17, 28, 36, 37). centre: the chosen centre of rotation
    // (modes 45, 51). separateScale: the scale rule of modes 13 and 14. referenceLandscape: the
    // orientation of the reference view the dots of mode 37 were picked in.
    static AreaTransform For(int mode, const AreaBox& box, PagePoint pointer, bool landscape,
                             PagePoint centre = {}, bool separateScale = false,
                             bool referenceLandscape = false);

    // False when the pointer gives no angle (it is on the centre of rotation): nothing is put.
    bool Valid() const { return kind_ != Kind::None; }
    Kind GetKind() const { return kind_; }
    PagePoint Target(int x, int y) const;
    // The kind a source dot of `kind` is put with (mode 13 puts hidden dots).
    int PutKind(int kind) const { return putKind_ != 0 ? putKind_ : kind; }
    // Mirror about the vertical line x = pointer x (else the horizontal line y = pointer y).
    bool MirrorsX() const { return mirrorX_; }
    double Angle() const { return angle_; }
    double FactorX() const { return fx_; }
    double FactorY() const { return fy_; }
    bool SeparateScale() const { return separate_; }

private:
    Kind kind_ = Kind::None;
    PagePoint pointer_;
    PagePoint centre_;
    bool mirrorX_ = false;
    bool landscape_ = false;
    bool sourceLandscape_ = false;
    double angle_ = 0, cos_ = 1, sin_ = 0;
    double fx_ = 1, fy_ = 1;
    bool separate_ = false;
    int putKind_ = 0;
};

// The coordinate panel's text of a transform at the pointer (empty for none).
std::string TransformStatusText(int mode, const AreaBox& box, const AreaTransform& transform,
                                PagePoint pointer, bool landscape);

// The marks drawn with a transform's preview, as page segments: crosses, the mirror line, the
// segment to the centre of rotation and the outline of a rectangle area.
struct PageSegment {
    PagePoint a, b;
    friend bool operator==(const PageSegment&, const PageSegment&) = default;
};
// state: 2 the destination phase, 3 the centre of rotation chosen (modes 45, 51).
std::vector<PageSegment> TransformMarks(int mode, int state, const PickedArea& area,
                                        PagePoint pointer, PagePoint centre, bool landscape);
// A diagonal cross from `before` dots before to `after` dots after the point.
void AddCross(std::vector<PageSegment>& marks, PagePoint p, int before, int after);

// Calls dot(x, y, kind) for each preview dot of the picked dots: a target on the page over an
// empty cell.
template <class DotFn>
void ForEachPreviewDot(const DotPage& page, const AreaTransform& transform, DotFn&& dot) {
    const DrawnDotList& list = page.DrawnDots();
    for (int i = 0; i < list.Count(); ++i) {
        const int code = list[i];
        const PagePoint t = transform.Target(DrawnDotList::XOf(code), DrawnDotList::YOf(code));
        if (page.IsInsidePage(t.x, t.y) && page.Cell(t.x, t.y) == kNoDot) {
            dot(t.x, t.y, transform.PutKind(DrawnDotList::KindOf(code)));
        }
    }
}

// The erase of an area, as the erase mode does it: exactly the picked dots of a polygon, or
// every dot of the rectangle that passes the kind and filter saved at the pick.
void EraseArea(DotPage& page, const PickedArea& area);

// The apply step: every picked dot put at its target (put-dot rule, targets off the page
// dropped), then one undo snapshot and the modified mark. A move first erases exactly the
// dots it picked, whatever has been put in their area since. A placing that changes no cell
// writes no snapshot and leaves the modified mark alone. Returns false, changing nothing,
// when the transform has no angle.
bool PlaceTransform(CommitContext& context, const AreaTransform& transform, bool move);

// The kind change of a rectangle (clamped, corners in any order): every cell of `before` set
// to `after` without the put-dot rule, each old dot recorded in the drawn-dot list. Returns
// the number of cells changed. No snapshot.
int ChangeKindInRectangle(DotPage& page, int x0, int y0, int x1, int y1, int before, int after);

// The whole-page clear by kind: rule 1 only kind k, 2 every kind, 3 all but kind k. Cleared
// dots are recorded in the drawn-dot list (for the dialog's "UnDo"), the figures of the
// cleared kinds are removed. No snapshot. Returns the number of dots cleared.
int ClearPageByKind(DotPage& page, int kind, int rule);
// Writes the recorded dots back (the dialog's "UnDo"); the figures stay removed.
void RestoreListedDots(DotPage& page);

}  // namespace vixo
