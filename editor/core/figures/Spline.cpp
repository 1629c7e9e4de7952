#include "figures/Spline.h"

#include <cmath>
#include <utility>
#include <vector>

#include "figures/DotSpacing.h"

namespace vixo {

namespace {

constexpr double kOnPointSquare = 25.0;

double SquareDistance(PagePoint p, const RelayPoint& r) {
    return (p.x - r.x) * (p.x - r.x) + (p.y - r.y) * (p.y - r.y);
}

// Coefficients of x(t) = a t^3 + b t^2 + c t + x_i (and the same for y) for every segment.
struct SplineCoefficients {
    std::vector<double> x;  // a_0, b_0, c_0, a_1, ...
    std::vector<double> y;
};

// Builds the 3(n - 1) equations and solves them for x and y together by Gauss-Jordan
// elimination with partial pivoting. False when the system has no unique solution.
bool SolveSpline(const RelayPoint* points, int n, bool closed, SplineCoefficients& result) {
    const int m = 3 * (n - 1);
    const int width = m + 2;  // two right-hand sides
    std::vector<double> rows(std::size_t(m) * width, 0.0);
    auto at = [&](int row, int column) -> double& {
        return rows[std::size_t(row) * width + column];
    };
    const int last = n - 2;
    for (int i = 0; i <= last; ++i) {
        const int a = 3 * i;
        const int b = a + 1;
        const int c = a + 2;
        // End position.
        at(a, a) = 1;
        at(a, b) = 1;
        at(a, c) = 1;
        at(a, m) = points[i + 1].x - points[i].x;
        at(a, m + 1) = points[i + 1].y - points[i].y;
        if (i < last) {
            // First and second derivative continue into the next segment.
            at(a + 1, a) = 3;
            at(a + 1, b) = 2;
            at(a + 1, c) = 1;
            at(a + 1, c + 3) = -1;
            at(a + 2, a) = 3;
            at(a + 2, b) = 1;
            at(a + 2, b + 3) = -1;
        } else if (closed) {
            // Periodic: the end joins the start smoothly.
            at(a + 1, a) = 3;
            at(a + 1, b) = 2;
            at(a + 1, c) = 1;
            at(a + 1, 2) -= 1;
            at(a + 2, a) = 3;
            at(a + 2, b) = 1;
            at(a + 2, 1) -= 1;
        } else {
            // Natural ends: no curvature at the first and the last point.
            at(a + 1, 1) = 1;
            at(a + 2, a) = 3;
            at(a + 2, b) = 1;
        }
    }
    for (int v = 0; v < m; ++v) {
        int pivotRow = v;
        for (int r = v + 1; r < m; ++r) {
            if (std::fabs(at(r, v)) > std::fabs(at(pivotRow, v))) pivotRow = r;
        }
        if (std::fabs(at(pivotRow, v)) < 1e-12) return false;
        if (pivotRow != v) {
            for (int k = 0; k < width; ++k) std::swap(at(v, k), at(pivotRow, k));
        }
        const double pivot = at(v, v);
        for (int k = 0; k < width; ++k) at(v, k) /= pivot;
        for (int r = 0; r < m; ++r) {
            if (r == v) continue;
            const double factor = at(r, v);
            if (factor == 0) continue;
            for (int k = 0; k < width; ++k) at(r, k) -= factor * at(v, k);
        }
    }
    result.x.resize(m);
    result.y.resize(m);
    for (int r = 0; r < m; ++r) {
        result.x[r] = at(r, m);
        result.y[r] = at(r, m + 1);
    }
    return true;
}

}  // namespace

SplineRelays::Click SplineRelays::LeftClick(PagePoint p) {
    if (count_ == 0) {
        points_[0] = {double(p.x), double(p.y)};
        count_ = 1;
        return Click::Started;
    }
    if (SquareDistance(p, Last()) < kOnPointSquare) return Click::FinishOpen;
    if (SquareDistance(p, points_[0]) < kOnPointSquare) {
        points_[count_++] = points_[0];
        return Click::FinishClosed;
    }
    if (count_ >= kSplineRelayLimit) return Click::Refused;
    points_[count_++] = {double(p.x), double(p.y)};
    return Click::Added;
}

bool SplineRelays::RemoveLast() {
    if (count_ > 0) --count_;
    return count_ > 0;
}

WalkResult WalkSpline(const RelayPoint* points, int count, bool closed, DotStyle style,
                      DotSink sink) {
    const int n = count;
    if (style.interval < 1 || n < 2 || n > kSplineRelayLimit + 1) return WalkResult::Nothing;
    SplineCoefficients coefficients;
    if (n > 2 && !SolveSpline(points, n, closed, coefficients)) return WalkResult::Nothing;

    const auto evaluate = [&](double t, int& x, int& y) {
        if (n == 2) {
            x = Trunc(points[0].x + t * (points[1].x - points[0].x));
            y = Trunc(points[0].y + t * (points[1].y - points[0].y));
            return;
        }
        // The accumulated parameter stays below n - 1, but never index past the last segment.
        int i = Trunc(t);
        if (i > n - 2) i = n - 2;
        const double s = t - i;
        const double* cx = &coefficients.x[3 * std::size_t(i)];
        const double* cy = &coefficients.y[3 * std::size_t(i)];
        x = Trunc(cx[0] * s * s * s + cx[1] * s * s + cx[2] * s + points[i].x);
        y = Trunc(cy[0] * s * s * s + cy[1] * s * s + cy[2] * s + points[i].y);
    };

    int lastX = Trunc(points[0].x);
    int lastY = Trunc(points[0].y);
    sink(lastX, lastY, kUnpatterned);
    const double limit = double(style.interval) * style.interval;
    int q = 1;
    // Steps of 1/1000 of a segment move less than about one dot even on a segment across the
    // page, so a dot lies at most one dot beyond the interval from the one before.
    for (double t = 0.0; t <= n - 1; t += 0.001) {
        int x = 0;
        int y = 0;
        evaluate(t, x, y);
        const double dx = double(x) - lastX;
        const double dy = double(y) - lastY;
        if (dx * dx + dy * dy > limit) {
            if (LineKindDraws(q, style.lineKind)) sink(x, y, q);
            ++q;
            lastX = x;
            lastY = y;
        }
    }
    return WalkResult::Drawn;
}

}  // namespace vixo
