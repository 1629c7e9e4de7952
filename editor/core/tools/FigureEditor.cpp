/*
 * Finds registered figures by code, by position or by neighbour, and builds edited copies of their
 * records. FigureEditor keeps such a copy in the registry's picked slot until Apply or Erase uses
 * it. Take ties the session's tool mode, the picked copy, the picked index and the ratio together.
 * The ratio is rebuilt from the stored entry each time, while moves and kind changes build on the
 * current copy. Apply and Erase render against the stored entry and write one snapshot.
 */
#include "tools/FigureEditor.h"

#include <algorithm>
#include <cmath>

#include "figures/DotSpacing.h"
#include "figures/Figure.h"
#include "figures/FigureCommit.h"

namespace vixo {

namespace {

// NearestFigure and Chosen both use this code span to decide what the editor can choose.
bool IsEditableCode(int code) { return code >= kFigureLine && code <= kFigureTriangle; }

// Records come from files too: everything is computed in a wide type, and a result is brought
// back into the range a figure can hold, so that no record can make the arithmetic overflow.
using Wide = long long;
// Clamping before narrowing means the int cast never wraps.
int Fit(Wide value) {
    return int(std::clamp<Wide>(value, kFigureCoordinateMin, kFigureCoordinateMax));
}
// The double is clamped before it becomes an integer, since converting an out-of-range double to
// an integer type is undefined; the fraction is truncated.
int FitTrunc(double value) {
    return Fit(Wide(std::clamp<double>(value, kFigureCoordinateMin, kFigureCoordinateMax)));
}

// Euclidean length, truncated: (3,4) gives 5 and (1,1) gives 1.
int Distance(double dx, double dy) { return Trunc(std::sqrt(dx * dx + dy * dy)); }

// How far p lies from the figure of a record, as the pick measures it.
int PickDistance(const RegisteredFigure& r, PagePoint p) {
    switch (r[0]) {
        case kFigureCircle:
        case kFigurePie: {
            // The distance to the rim: the radius (centre r[3],r[4] to r[5],r[6]) minus the
            // click's distance from the centre. Example: centre (0,0), rim point (10,0) and click
            // (7,0) give |10−7| = 3.
            const double radius = std::hypot(double(r[5]) - r[3], double(r[6]) - r[4]);
            const double pointer = std::hypot(double(p.x) - r[3], double(p.y) - r[4]);
            return Trunc(std::fabs(radius - pointer));
        }
        case kFigureTriangle:
            // The centroid uses integer division of the summed corners.
            return Distance(double((Wide(r[3]) + r[5] + r[7]) / 3) - p.x,
                            double((Wide(r[4]) + r[6] + r[8]) / 3) - p.y);
        case kFigureEllipse:
            return Distance(double(r[3]) - p.x, double(r[4]) - p.y);
        default:
            if (IsGraphCode(r[0])) return Distance(double(r[3]) - p.x, double(r[4]) - p.y);
            // Each coordinate is halved before adding, so odd values truncate separately: 3 and 5
            // give 1+2 = 3.
            return Distance(double(Wide(r[3] / 2) + r[5] / 2) - p.x,
                            double(Wide(r[4] / 2) + r[6] / 2) - p.y);
    }
}

}  // namespace

std::optional<int> NewestFigure(const FigureRegistry& registry) {
    // Scans from the top index down; a code of 0 marks an empty slot.
    for (int i = kRegistrySize - 1; i >= 0; --i) {
        if (registry.Entry(i)[0] != 0) return i;
    }
    return std::nullopt;
}

std::optional<int> NewestFigureOfCode(const FigureRegistry& registry, int code) {
    for (int i = kRegistrySize - 1; i >= 0; --i) {
        if (registry.Entry(i)[0] == code) return i;
    }
    return std::nullopt;
}

std::optional<int> NearestFigure(const FigureRegistry& registry, PagePoint p) {
    std::optional<int> nearest;
    // Example: entries 2 and 5 both at distance 7. Entry 2 is kept, because 7 < 7 fails for entry
    // 5.
    int best = kPickReach;
    for (int i = 0; i < kRegistrySize; ++i) {
        const RegisteredFigure& entry = registry.Entry(i);
        if (!IsEditableCode(entry[0])) continue;
        const int distance = PickDistance(entry, p);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Two scans form the ring and skip index itself. Example: entries 3, 8 and 12 of one code, index
// 12, next: the first scan finds nothing and the second returns 3.
std::optional<int> NeighbourOfKind(const FigureRegistry& registry, int index, bool next) {
    const int code = registry.Entry(index)[0];
    const auto found = [&](int i) { return registry.Entry(i)[0] == code; };
    if (next) {
        for (int i = index + 1; i < kRegistrySize; ++i) {
            if (found(i)) return i;
        }
        for (int i = 0; i < index; ++i) {
            if (found(i)) return i;
        }
    } else {
        for (int i = index - 1; i >= 0; --i) {
            if (found(i)) return i;
        }
        for (int i = kRegistrySize - 1; i > index; --i) {
            if (found(i)) return i;
        }
    }
    return std::nullopt;
}

RegisteredFigure ScaledFigure(const RegisteredFigure& r, const RegisteredFigure& copy,
                              int percent) {
    RegisteredFigure c = copy;
    const int p = percent;
    const int code = c[0];
    if (code == kFigureTriangle) {
        // Each corner moves toward or away from the stored centroid: f = 0.5, centroid (10,10) and
        // corner (20,10) give (15,10).
        const float f = p / 100.0f;
        const Wide gx = (Wide(r[3]) + r[5] + r[7]) / 3;
        const Wide gy = (Wide(r[4]) + r[6] + r[8]) / 3;
        for (int i = 0; i < 3; ++i) {
            c[3 + 2 * i] = FitTrunc((1 - f) * float(gx) + f * float(r[3 + 2 * i]));
            c[4 + 2 * i] = FitTrunc((1 - f) * float(gy) + f * float(r[4 + 2 * i]));
        }
        return c;
    }
    // Codes the editor cannot choose come back unchanged.
    if (!IsEditableCode(code)) return c;
    // The arc's chord midpoint before the step.
    const Wide mx = (Wide(c[3]) + c[5]) / 2;
    const Wide my = (Wide(c[4]) + c[6]) / 2;
    // The second point is rebuilt from the stored offset and placed on the copy's first point,
    // which a move may have shifted. Example: first point (0,0), stored second (10,0) and 150 give
    // (15,0).
    c[5] = Fit(c[3] + p * (Wide(r[5]) - r[3]) / 100);
    c[6] = Fit(c[4] + p * (Wide(r[6]) - r[4]) / 100);
    if (code == kFigureArc) {
        // The stored width point's offset from the stored chord midpoint, scaled and added to the
        // copy's midpoint, which was taken before the second point changed.
        c[7] = Fit(mx + p * (r[7] - (Wide(r[3]) + r[5]) / 2) / 100);
        c[8] = Fit(my + p * (r[8] - (Wide(r[4]) + r[6]) / 2) / 100);
    }
    return c;
}

RegisteredFigure MovedFigure(const RegisteredFigure& copy, MoveDirection direction, int step,
                             bool landscape) {
    RegisteredFigure c = copy;
    // The screen direction as a change of the page's x or y.
    bool alongX = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // In portrait, left and up decrease the coordinate.
    int sign = direction == MoveDirection::Left || direction == MoveDirection::Up ? -1 : 1;
    if (landscape) {
        // Screen left is page +y, screen up is page -x.
        if (alongX) sign = -sign;
        alongX = !alongX;
    }
    // Starting at slot 3 or 4 and stepping by 2 visits every x or every y slot up to the last
    // point slot.
    const int last = c[0] == kFigureTable ? 6 : 8;
    for (int slot = alongX ? 3 : 4; slot <= last; slot += 2) {
        c[slot] = Fit(Wide(c[slot]) + Wide(sign) * step);
    }
    return c;
}

bool FigureEditor::Chosen() const { return IsEditableCode(session_.toolMode); }

// The stored entry overwrites the copy and the ratio returns to 100, so any unapplied edit of the
// previous choice is dropped.
void FigureEditor::Take(int index) {
    FigureRegistry& registry = Registry();
    registry.picked = registry.Entry(index);
    registry.pickedIndex = index;
    session_.toolMode = registry.picked[0];
    ratio_ = 100;
}

bool FigureEditor::ChooseKind(int code) {
    session_.toolMode = code;
    // The tool mode is set before the search and reset when no entry has the code.
    const auto index = NewestFigureOfCode(Registry(), code);
    if (!index) {
        session_.toolMode = kNoFigureChosen;
        return false;
    }
    Take(*index);
    return true;
}

bool FigureEditor::PickNearest(PagePoint p) {
    const auto index = NearestFigure(Registry(), p);
    if (!index) return false;
    Take(*index);
    return true;
}

bool FigureEditor::Step(bool next) {
    if (!Chosen()) return false;
    const auto index = NeighbourOfKind(Registry(), Index(), next);
    if (!index || *index == Index()) return false;
    Take(*index);
    return true;
}

void FigureEditor::SetRatio(int percent) {
    if (!Chosen()) return;
    // Example: 300 becomes 200 and 20 becomes 50.
    ratio_ = percent < kMinRatio ? kMinRatio : percent > kMaxRatio ? kMaxRatio : percent;
    Registry().picked = ScaledFigure(Registry().Entry(Index()), Copy(), ratio_);
}

void FigureEditor::Move(MoveDirection direction, int step, bool landscape) {
    if (!Chosen()) return;
    // Moves add up on the copy, and a later SetRatio keeps them, since it scales from the copy's
    // first point.
    Registry().picked = MovedFigure(Copy(), direction, step, landscape);
}

void FigureEditor::SetKind(int kind) {
    if (!Chosen() || !IsDotKind(kind)) return;
    Registry().picked[1] = kind;
    // A kind change also runs the current interval through IntervalInRange.
    Registry().picked[2] = IntervalInRange(Registry().picked[2]);
}

void FigureEditor::SetInterval(int interval) {
    if (Chosen()) Registry().picked[2] = IntervalInRange(interval);
}

void FigureEditor::AdvanceLineKind() {
    if (Chosen()) Registry().picked[9] = NextLineKind(Registry().picked[9]);
}

void FigureEditor::Apply(bool landscape) {
    if (!Chosen()) return;
    DotPage& page = session_.Page();
    const RegisteredFigure copy = Copy();
    // The stored figure is erased before the copy is drawn, so cells the two share end up drawn.
    // The entry is replaced only after both renders.
    RenderRegisteredFigure(page, RenderMode::Erase, page.Registry().Entry(Index()), {}, landscape);
    RenderRegisteredFigure(page, RenderMode::Draw, copy, {}, landscape);
    // The snapshot keeps the record with the dots it describes.
    page.Registry().SetEntry(Index(), copy);
    session_.WriteSnapshot();
    // The applied copy is now the stored record, so the ratio starts again from 100.
    ratio_ = 100;
}

bool FigureEditor::FollowRegistry() {
    if (!Chosen()) return false;
    const int code = session_.toolMode;
    if (Registry().Entry(Index())[0] == code) {
        Take(Index());
        return true;
    }
    return ChooseKind(code);
}

bool FigureEditor::Erase(bool landscape) {
    if (!Chosen()) return false;
    DotPage& page = session_.Page();
    // Only the dots are erased and the entry remains, so NewestFigure may choose this same figure
    // again.
    RenderRegisteredFigure(page, RenderMode::Erase, page.Registry().Entry(Index()), {}, landscape);
    session_.WriteSnapshot();
    const auto newest = NewestFigure(Registry());
    if (!newest) return false;
    Take(*newest);
    return true;
}

}  // namespace vixo
