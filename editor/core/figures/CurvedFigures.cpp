/*
 * Turns circle, ellipse, arc and pie geometry into dot positions handed to a DotSink, each with a
 * pattern index that LineKindDraws tests against the line kind before the sink is called. The
 * walks use DotSink.h's truncation and add-0.5 rounding and return Nothing without calling the
 * sink when the interval is below 1 or too large for the figure. PieSweep serves both WalkPie and
 * the panel text, and the offset helpers give the page vector to the suggested third point, which
 * CursorShiftFor turns into screen pixels.
 */
#include "figures/CurvedFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "figures/DotSpacing.h"

namespace vixo {

namespace {

// The drawing rules use these truncated constants, not the exact values.
constexpr double kFullTurnCircle = 6.283084;
constexpr double kFullTurnPie = 6.283184;
constexpr double kHalfTurn = 3.141592;
constexpr double kQuarterTurn = 1.570796;
constexpr double kStraightChordRadius = 1000000.0;

double Hypot(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Squares are taken in long long so page coordinates cannot overflow them.
long long Square(long long v) { return v * v; }

}  // namespace

WalkResult WalkCircle(PagePoint centre, PagePoint point, DotStyle style, DotSink sink) {
    if (style.interval < 1) return WalkResult::Nothing;
    const double r = Hypot(double(point.x) - centre.x, double(point.y) - centre.y);
    // This also rejects r of 0, so the asin below never divides by zero.
    if (style.interval > 2 * r) return WalkResult::Nothing;
    // theta is the central angle whose chord equals the interval. With r 10 and interval 6: theta
    // = 2 asin(0.3) = 0.6094, n = Trunc(6.283084 / 0.6094) = 10, step 0.6283.
    const double theta = 2 * std::asin(style.interval / (2 * r));
    const int n = Trunc(kFullTurnCircle / theta);  // at least 1, since theta <= pi
    const double step = kFullTurnCircle / n;
    for (int i = 1; i <= n; ++i) {
        if (!LineKindDraws(i - 1, style.lineKind)) continue;
        sink(Round(centre.x + r * std::cos(i * step)), Round(centre.y + r * std::sin(i * step)),
             i - 1);
    }
    return WalkResult::Drawn;
}

WalkResult WalkEllipse(PagePoint centre, PagePoint corner, DotStyle style, DotSink sink) {
    const int d = style.interval;
    if (d < 1) return WalkResult::Nothing;
    const long long x0 = centre.x;
    const long long y0 = centre.y;
    const long long a = std::llabs(corner.x - x0);
    const long long b = std::llabs(corner.y - y0);
    // d / 2 is integer division: with d 7, a semi-axis of 3 passes and one of 2 draws nothing.
    if (a < d / 2 || b < d / 2) return WalkResult::Nothing;

    // A figure taller than wide starts at its right end, any other at its bottom, so that the
    // closing arc lies where the curve is flattest.
    const bool tall = a < b;
    const PagePoint first =
        tall ? PagePoint{int(x0 + a), int(y0)} : PagePoint{int(x0), int(y0 + b)};
    double phi = tall ? 0.0 : kQuarterTurn;
    // Both walks span 5.7 radians from their start angle (7.270796 minus the quarter turn),
    // leaving the rest of the turn to the closing arc.
    const double endAngle = tall ? 5.7 : 7.270796;
    sink(first.x, first.y, kUnpatterned);

    long long o = first.x;
    long long p = first.y;
    // q is the pattern index: the first dot is unpatterned, so the walk counts from 1, and q runs
    // on into the closing arc so the pattern does not restart.
    int q = 1;
    const double limit = double(d) * d;
    while (phi < endAngle) {
        const double px = double(x0) + double(a) * std::cos(phi) + 0.5;
        const double py = double(y0) + double(b) * std::sin(phi) + 0.5;
        // The distance test is strict, so consecutive dots lie a little more than the interval
        // apart, measured from the last integer dot to the half-shifted real point.
        if ((px - double(o)) * (px - double(o)) + (py - double(p)) * (py - double(p)) > limit) {
            const int x = Trunc(px);
            const int y = Trunc(py);
            if (LineKindDraws(q, style.lineKind)) sink(x, y, q);
            o = x;
            p = y;
            ++q;
        }
        // A fixed step of 0.001 rad lets about 5700 samples test each ellipse, whatever its size.
        phi += 0.001;
    }

    // The closing arc: a circle centred on the axis through the first dot that passes through
    // the first and the last dot. Integer arithmetic as the rule gives it.
    long long axisCentre = 0;
    long long radius = 0;
    long long chordSquare = 0;
    if (tall) {
        if (o - x0 == a) {
            axisCentre = x0 - a;
        } else {
            // Equating the squared distances from (c, y0) to the first dot (x0 + a, y0) and to the
            // last dot (o, p) and solving for c gives this quotient, truncated toward zero. The
            // branch above catches the zero denominator when the last dot's x equals the first's.
            axisCentre = (Square(o) + Square(p - y0) - Square(x0 + a)) / ((o - x0 - a) * 2);
        }
        radius = (x0 + a) - axisCentre;
        chordSquare = Square(o - x0 - a) + Square(p - y0);
    } else {
        if (p - y0 == b) {
            axisCentre = y0 - b;
        } else {
            axisCentre = (Square(o - x0) + Square(p) - Square(y0 + b)) / ((p - y0 - b) * 2);
        }
        radius = (y0 + b) - axisCentre;
        chordSquare = Square(p - y0 - b) + Square(o - x0);
    }
    // A closing circle of radius 0 (a flat ellipse with a semi-axis of 0) has no angle.
    if (radius == 0) return WalkResult::DrawnUnclosed;
    const double r = double(radius);
    // By the law of cosines, chord^2 = 2 r^2 (1 - cos alpha), so alpha is the arc's central angle.
    const double cosAlpha = 1.0 - double(chordSquare) / (2.0 * r * r);
    if (cosAlpha > 1.0 || cosAlpha < -1.0) return WalkResult::DrawnUnclosed;
    const double alpha = std::acos(cosAlpha);
    // k steps of about the interval in arc length; both ends are already drawn, so only the k - 1
    // inner dots follow. r 20, alpha 0.9, d 7 give k = Round(2.571) = 3, thus 2 dots.
    const int k = Round(r * alpha / d);
    if (k > 1) {
        const double s = alpha / k;
        for (int i = 1; i <= k - 1; ++i) {
            // The angle falls from alpha toward 0, and angle 0 lands on the first dot, so the arc
            // runs from the last dot back to the first.
            const double angle = alpha - i * s;
            int x = 0;
            int y = 0;
            if (tall) {
                x = Round(double(axisCentre) + r * std::cos(angle));
                y = Round(double(y0) - r * std::sin(angle));
            } else {
                x = Round(double(x0) + r * std::sin(angle));
                y = Round(double(axisCentre) + r * std::cos(angle));
            }
            if (LineKindDraws(q, style.lineKind)) sink(x, y, q);
            ++q;
        }
    }
    return WalkResult::Drawn;
}

WalkResult WalkArc(PagePoint p0, PagePoint p1, PagePoint p2, DotStyle style, DotSink sink,
                   bool straightChordDrawsNothing) {
    const int d = style.interval;
    if (d < 1) return WalkResult::Nothing;
    const double vx = (double(p1.x) - p0.x) / 2;
    const double vy = (double(p1.y) - p0.y) / 2;
    const double c = Hypot(vx, vy);
    if (d > c) return WalkResult::Nothing;
    // f is the cross product of p2 - p0 with the half chord, so h = |f| / c is p2's distance from
    // the chord line.
    const double f = (double(p2.y) - p0.y) * vx - (double(p2.x) - p0.x) * vy;
    const double h = std::fabs(f) / c;
    if (h == 0 && straightChordDrawsNothing) return WalkResult::Nothing;
    // radius comes from the half chord and height: chord (0,0)-(20,0), p2 (10,5) give c 10, h 5,
    // radius (100 + 25) / 10 = 12.5.
    const double radius = h != 0 ? (c * c + h * h) / (2 * h) : kStraightChordRadius;
    if (d / 2 > radius) return WalkResult::Nothing;

    // rho is half the central angle: the quarter turn when h equals radius (a half circle), past
    // it when h exceeds radius. In the example, atan(10 / 7.5) = 0.9273; d 6 gives j 0.5006, l =
    // Round(1.852) = 2, so 5 positions.
    double rho = kQuarterTurn;
    if (h < radius) {
        rho = std::atan(c / (radius - h));
    } else if (h > radius) {
        rho = kHalfTurn - std::atan(c / (h - radius));
    }
    // radius >= c >= d in exact arithmetic; keep rounding from leaving arcsin's domain.
    const double j = std::asin(std::min(d / radius, 1.0));
    if (j == 0) return WalkResult::Nothing;
    const int l = Round(rho / j);
    if (l <= 0) return WalkResult::Nothing;
    const double k = rho / l;

    double o = 0.0;
    // A vertical chord has no atan(vy / vx); otherwise the half turn is added when p2 lies on the
    // other side, so the arc bulges toward p2.
    if (p1.x == p0.x) {
        o = p2.x < p0.x ? kQuarterTurn : -kQuarterTurn;
    } else {
        o = std::atan(vy / vx);
        if ((p1.x < p0.x && f > 0) || (p1.x > p0.x && f < 0)) o += kHalfTurn;
    }
    const double cosO = std::cos(o);
    const double sinO = std::sin(o);

    const auto nearerEnd = [&](int x, int y) {
        const long long to0 =
            (long long)(x - p0.x) * (x - p0.x) + (long long)(y - p0.y) * (y - p0.y);
        const long long to1 =
            (long long)(x - p1.x) * (x - p1.x) + (long long)(y - p1.y) * (y - p1.y);
        return to0 < to1 ? p0 : p1;
    };
    for (int i = 0; i <= 2 * l; ++i) {
        // s runs from the quarter turn minus rho to plus rho in the chord's own frame; (u, v) is
        // rotated by o and moved to the chord midpoint p1 - (vx, vy).
        const double s = (kQuarterTurn - rho) + k * i;
        const double u = radius * std::cos(s);
        const double v = h + radius * std::sin(s) - radius;
        int x = Round(p1.x + (cosO * u - sinO * v) - vx);
        int y = Round(p1.y + (sinO * u + cosO * v) - vy);
        if (i == 0 || i == 2 * l) {
            // Rounding may leave the end positions a dot off, so they are snapped to the clicked
            // chord ends.
            const PagePoint end = nearerEnd(x, y);
            x = end.x;
            y = end.y;
        }
        const int index = style.lineKind + i;
        if (LineKindDraws(index, style.lineKind)) sink(x, y, index);
    }
    return WalkResult::Drawn;
}

WalkResult WalkPie(PagePoint centre, PagePoint start, PagePoint end, DotStyle style, DotSink sink) {
    const int d = style.interval;
    if (d < 1) return WalkResult::Nothing;
    const double u = Hypot(double(start.x) - centre.x, double(start.y) - centre.y);
    if (d > u) return WalkResult::Nothing;
    if (end == centre) return WalkResult::Nothing;
    const double alpha = std::atan2(double(start.y) - centre.y, double(start.x) - centre.x);
    const double sweep = PieSweep(centre, start, end);
    // d <= u has been checked, so asin stays in its domain. With u 10, d 6: j = 0.6435; a
    // quarter-turn sweep gives count = Round(2.441) = 2, thus 3 dots from start to end inclusive.
    const double j = std::asin(d / u);
    const int count = Round(sweep / j);
    if (count <= 0) return WalkResult::Nothing;
    const double step = sweep / count;
    for (int i = 0; i <= count; ++i) {
        if (!LineKindDraws(i, style.lineKind)) continue;
        sink(Round(centre.x + u * std::cos(alpha + i * step)),
             Round(centre.y + u * std::sin(alpha + i * step)), i);
    }
    return WalkResult::Drawn;
}

double PieSweep(PagePoint centre, PagePoint start, PagePoint end) {
    const double alpha = std::atan2(double(start.y) - centre.y, double(start.x) - centre.x);
    double beta = std::atan2(double(end.y) - centre.y, double(end.x) - centre.x);
    // atan2 gives (-pi, pi]; adding a turn when beta <= alpha makes equal directions a full turn,
    // never 0. Start at angle 0 and end at -pi/2 give 4.7124.
    if (beta <= alpha) beta += kFullTurnPie;
    return beta - alpha;
}

PagePoint ArcThirdPointOffset(PagePoint p0, PagePoint p1) {
    // Each coordinate is halved separately with truncation: p0 (11,0), p1 (0,4) give (5 - 0 + 15,
    // 0 - 2 + 15) = (20,13).
    return {p0.x / 2 - p1.x / 2 + 15, p0.y / 2 - p1.y / 2 + 15};
}

PagePoint PieThirdPointOffset(PagePoint centre, PagePoint start) {
    // Centre (10,0), start (0,0) give (5,-5): halfway from start to (10,-10), the start turned a
    // quarter turn clockwise about the centre.
    return {(centre.x - start.x + centre.y - start.y) / 2,
            (centre.y - start.y - centre.x + start.x) / 2};
}

ScreenShift CursorShiftFor(PagePoint pageOffset, double scale, bool landscape) {
    // In landscape, page y becomes negative screen x and page x becomes screen y: offset (5,-5) at
    // scale 2 gives (10,10), against (10,-10) in portrait.
    if (landscape) return {-pageOffset.y * scale, pageOffset.x * scale};
    return {pageOffset.x * scale, pageOffset.y * scale};
}

}  // namespace vixo
