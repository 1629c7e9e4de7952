// Dot kinds, page storage size and paper geometry shared by both programs.
#pragma once

namespace vixo {

enum DotKind : int {
    kNoDot = 0,
    kDotS = 1,
    kDotM = 2,
    kDotL = 3,
    kDotHidden = 4,
    kDotLL = 5,
};

// The page storage: 600 columns of 910 cells, whatever the paper.
inline constexpr int kPageColumns = 600;
inline constexpr int kPageRows = 910;
inline constexpr int kPageCells = kPageColumns * kPageRows;

enum class Paper : int { B5 = 0, A4 = 1 };

inline constexpr int PaperWidth(Paper paper) { return paper == Paper::B5 ? 480 : 600; }
inline constexpr int PaperHeight(Paper paper) { return paper == Paper::B5 ? 684 : 910; }

inline constexpr bool IsDotKind(int kind) { return kind >= kDotS && kind <= kDotLL; }

// Short name of a kind as users see it ("S", "M", "L", "hidden", "LL").
const char* DotKindName(int kind);
// Inverse of DotKindName; -1 when the text names no kind.
int DotKindFromName(const char* name);

}  // namespace vixo
