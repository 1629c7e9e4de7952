// The conversion settings of the converter and the fixed texts its windows share.
#pragma once

#include <array>

#include "DotKinds.h"

namespace vixo {

// The converter's paper extents in portrait (dots across, dots down).
inline constexpr int kConverterA4Width = 600;
inline constexpr int kConverterA4Height = 900;
inline constexpr int kConverterB5Width = 480;
inline constexpr int kConverterB5Height = 684;

// Kind of dot by item index of the "Kind of dot" box: S, M, L, LL, hidden.
inline constexpr std::array<int, 5> kKindByItem = {kDotS, kDotM, kDotL, kDotLL, kDotHidden};

struct KelmoSettings {
    int type = 1;         // 0 "Line + Shape", 1 "Line + Shape + Surface", 2 "Line + Surface"
    int sensitivity = 3;  // item index 0..6 of " 1" .. " 7"
    int interval = 6;     // dot interval R, 4..12
    int kindItem = 1;     // item index of the kind of dot (see kKindByItem)
    bool b5 = false;
    bool landscape = false;

    int PaperWidth() const { return b5 ? kConverterB5Width : kConverterA4Width; }
    int PaperHeight() const { return b5 ? kConverterB5Height : kConverterA4Height; }
    int DotKind() const {
        return kKindByItem[static_cast<std::size_t>(kindItem < 0 || kindItem > 4 ? 1 : kindItem)];
    }
};

// The normalized area in pixels of the displayed picture; W and H are corner differences.
struct KelmoArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

}  // namespace vixo
