// Collects what a figure walk hands to its sink, for comparing with expected positions.
#pragma once

#include <algorithm>
#include <ostream>
#include <vector>

#include "figures/DotSink.h"

namespace vixo {

// Lets gtest print page points in failure messages, as the tests do with "<< p".
inline std::ostream& operator<<(std::ostream& out, PagePoint p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

// Serves as a figure walk's sink through its call operator; points and indexes stay parallel, one
// entry per call, in call order.
struct WalkRecorder {
    std::vector<PagePoint> points;
    std::vector<int> indexes;

    void operator()(int x, int y, int index) {
        points.push_back({x, y});
        indexes.push_back(index);
    }
    std::vector<int> Xs() const {
        std::vector<int> xs;
        for (PagePoint p : points) xs.push_back(p.x);
        return xs;
    }
    std::vector<int> Ys() const {
        std::vector<int> ys;
        for (PagePoint p : points) ys.push_back(p.y);
        return ys;
    }
    std::vector<PagePoint> Sorted() const {
        std::vector<PagePoint> sorted = points;
        // Orders by x, then by y, so walks can be compared regardless of the order the dots were
        // sent.
        std::sort(sorted.begin(), sorted.end(),
                  [](PagePoint a, PagePoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return sorted;
    }
};

inline double SquareDistance(PagePoint a, PagePoint b) {
    // Works in double so squaring large coordinate differences cannot overflow int.
    return double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y);
}

}  // namespace vixo
