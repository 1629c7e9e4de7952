// The painting patterns: 16 dot textures anchored to absolute page positions, so that
// neighbouring strokes and fills line up. A pattern decides for each page position whether
// paint puts a dot there (and for patterns 5, 6 and 7 the extra dots that go with it); the
// brush square, the painted rectangle and polygon, and AutoFill all stamp through it.
// Paint puts its dots in plain mode: nothing is recorded and no figure is registered.
#pragma once

#include <vector>

#include "DotPage.h"
#include "figures/DotSink.h"
#include "tools/AreaPick.h"

namespace vixo {

inline constexpr int kPaintPatternCount = 16;

enum class PaintWay : int { Brush = 0, Area = 1, AutoFill = 2 };

// The painting pattern window's choices; they last as long as the program and are not saved.
struct PaintSettings {
    int pattern = 0;
    PaintWay way = PaintWay::Brush;
    // The dot kind that is no boundary for AutoFill: hidden dots, or 0 (every dot is one).
    int excludedKind = kDotHidden;
};

// One pattern for one dot kind (1..5) in one view.
class PaintPattern {
public:
    PaintPattern(int pattern, int kind, bool landscape);

    int Kind() const { return kind_; }
    bool Landscape() const { return landscape_; }
    // Whether paint puts a dot at (x, y) (multiples include zero and negative ones).
    bool Passes(int x, int y) const;
    // The dots put for (x, y): none when the rule fails; patterns 5, 6 and 7 add their extra
    // dots wherever they fall.
    void Stamp(int x, int y, DotSink sink) const;

private:
    int pattern_;
    int kind_;
    bool landscape_;
    int c_;  // the diagonal step: round((k + 4) / 1.414)
};

// The picture of a pattern in the painting pattern window: the dots paint puts on the page's
// first side x side cells, as the screen shows them, one pixel per cell. Pixel (px, py) is
// page cell (px, py) in portrait and (py, side - 1 - px) in landscape.
std::vector<PagePoint> PatternPictureDots(const PaintPattern& pattern, int side);

// Puts the stamp of (x, y) on the page with the pattern's kind (plain mode).
void StampPattern(DotPage& page, const PaintPattern& pattern, int x, int y);

// The brush square (bounds inclusive): put the stamps, or remove the stamps' dots that hold
// the pattern's kind.
enum class BrushAction { Put, Remove };
void BrushSquare(DotPage& page, const PaintPattern& pattern, BrushAction action, int x0, int y0,
                 int x1, int y1);
// The stamps' positions over empty page cells: the brush's preview dots.
void PreviewBrushSquare(const DotPage& page, const PaintPattern& pattern, int x0, int y0, int x1,
                        int y1, DotSink preview);

// A rectangle area: corners in any order; the far row and column are not painted.
void PaintRectangle(DotPage& page, const PaintPattern& pattern, PagePoint c0, PagePoint c1);
// A closed polygon area: every page cell on its outline or inside it.
void PaintPolygon(DotPage& page, const PaintPattern& pattern, const OutlineGrid& outline,
                  const Bounds& box);

}  // namespace vixo
