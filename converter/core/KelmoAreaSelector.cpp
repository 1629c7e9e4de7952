/*
 * Keeps the rectangle the user marks on the displayed picture as two raw corners, plus a
 * normalized area that Normalize derives from them. The paper extent (A4 or B5, with width and
 * height swapped in landscape) limits how far the second corner may lie from the first. The first
 * LeftDown sets a corner and starts selecting, Move drags the second corner, and a second LeftDown
 * goes through Complete, which ends the selection and remembers the corners with the picture size.
 * Rescale uses those remembered corners to put the same part back on a resized picture. Corners
 * and area can differ until Normalize runs.
 */
#include "KelmoAreaSelector.h"

#include <algorithm>
#include <cstdlib>

namespace vixo {

int KelmoAreaSelector::UsableWidth() const {
    const int w = b5_ ? kConverterB5Width : kConverterA4Width;
    const int h = b5_ ? kConverterB5Height : kConverterA4Height;
    return landscape_ ? h : w;
}

int KelmoAreaSelector::UsableHeight() const {
    const int w = b5_ ? kConverterB5Width : kConverterA4Width;
    const int h = b5_ ? kConverterB5Height : kConverterA4Height;
    return landscape_ ? w : h;
}

int KelmoAreaSelector::ShownWidth() const { return std::abs(corners_.x1 - corners_.x2); }
int KelmoAreaSelector::ShownHeight() const { return std::abs(corners_.y1 - corners_.y2); }

void KelmoAreaSelector::ResetToDefault() {
    userArea_ = false;
    corners_.x1 = 0;
    corners_.y1 = 0;
    // The default area starts at the origin and spans the paper or the picture, whichever is
    // smaller: for a 300-pixel-wide picture on wider paper, x2 is 299. Callers must Normalize
    // afterwards.
    corners_.x2 = std::min(UsableWidth() - 1, pictureWidth_ - 1);
    corners_.y2 = std::min(UsableHeight() - 1, pictureHeight_ - 1);
}

void KelmoAreaSelector::Normalize() {
    area_.left = std::min(corners_.x1, corners_.x2);
    area_.top = std::min(corners_.y1, corners_.y2);
    area_.right = std::max(corners_.x1, corners_.x2);
    area_.bottom = std::max(corners_.y1, corners_.y2);
}

void KelmoAreaSelector::OpenPicture(int pictureWidth, int pictureHeight) {
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    ResetToDefault();
    Normalize();
    selecting_ = false;
}

bool KelmoAreaSelector::ReplaceIfTooLarge(bool equalFits) {
    const int slack = equalFits ? 1 : 0;
    // Shown sizes are corner differences, one less than the pixel count. With a usable width of
    // 500 and a shown width of 500, a paper change replaces the area, while the mouse rule keeps
    // it.
    if (ShownWidth() >= UsableWidth() + slack || ShownHeight() >= UsableHeight() + slack) {
        ResetToDefault();
        Normalize();
        return true;
    }
    return false;
}

bool KelmoAreaSelector::SetPaper(bool b5) {
    b5_ = b5;
    return ReplaceIfTooLarge(false);
}

bool KelmoAreaSelector::SetLandscape(bool landscape) {
    // An unchanged orientation is not checked at all, whereas SetPaper checks even when the paper
    // stays the same.
    if (landscape == landscape_) return false;
    landscape_ = landscape;
    return ReplaceIfTooLarge(false);
}

void KelmoAreaSelector::RememberChosen() {
    userArea_ = true;
    chosen_ = corners_;
    chosenWidth_ = pictureWidth_;
    chosenHeight_ = pictureHeight_;
}

namespace {

// v of a length `from` at the length `to`, rounded.
int ScaledCoordinate(int v, int from, int to) {
    if (from <= 0) return v;
    // Rounds half up by working in doubled units. For v=3, from=4, to=6: 3*6*2/4 = 9, then (9+1)/2
    // = 5. A size that was never recorded (from <= 0) keeps v.
    return int((long long)v * to * 2 / from + 1) / 2;
}

// The far coordinate b brought within limit of a.
int Within(int a, int b, int limit) {
    // For a=10, b=700, limit=500 this gives 510.
    if (b - a > limit) return a + limit;
    if (a - b > limit) return a - limit;
    return b;
}

}  // namespace

KelmoCorners KelmoAreaSelector::ChosenAtSize() const {
    KelmoCorners c;
    // Clamped to the picture size rather than size - 1, so a scaled corner may sit one past the
    // last pixel.
    c.x1 = std::min(ScaledCoordinate(chosen_.x1, chosenWidth_, pictureWidth_), pictureWidth_);
    c.x2 = std::min(ScaledCoordinate(chosen_.x2, chosenWidth_, pictureWidth_), pictureWidth_);
    c.y1 = std::min(ScaledCoordinate(chosen_.y1, chosenHeight_, pictureHeight_), pictureHeight_);
    c.y2 = std::min(ScaledCoordinate(chosen_.y2, chosenHeight_, pictureHeight_), pictureHeight_);
    // Only the far corners move; the first corners keep their scaled places.
    c.x2 = Within(c.x1, c.x2, UsableWidth());
    c.y2 = Within(c.y1, c.y2, UsableHeight());
    return c;
}

bool KelmoAreaSelector::Rescale(int pictureWidth, int pictureHeight, bool setArea) {
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    const KelmoCorners before = corners_;
    if (!selecting_) {
        if (userArea_) {
            corners_ = ChosenAtSize();
        } else {
            ResetToDefault();
        }
        // With no change and setArea false, area_ keeps whatever it held before.
        if (setArea || !(corners_ == before)) Normalize();
        return !(corners_ == before);
    }
    // While a selection is open, a first corner beyond the new size goes to 0 and a second corner
    // goes to the edge.
    if (pictureWidth < corners_.x1) corners_.x1 = 0;
    if (pictureWidth < corners_.x2) corners_.x2 = pictureWidth;
    if (pictureHeight < corners_.y1) corners_.y1 = 0;
    if (pictureHeight < corners_.y2) corners_.y2 = pictureHeight;
    if (corners_ == before) {
        // Nothing moved: an area the mouse allowed stays, even one as large as the paper.
        if (setArea) Normalize();
        return false;
    }
    // Pulling a first corner to 0 can widen the area beyond the paper; the area converted
    // is the one on screen.
    if (!ReplaceIfTooLarge(true)) Normalize();
    return true;
}

bool KelmoAreaSelector::Inside(int x, int y) const {
    return x >= 0 && y >= 0 && x <= pictureWidth_ - 1 && y <= pictureHeight_ - 1;
}

bool KelmoAreaSelector::FitsHorizontally(int x) const {
    return std::abs(x - corners_.x1) <= UsableWidth();
}

bool KelmoAreaSelector::FitsVertically(int y) const {
    return std::abs(y - corners_.y1) <= UsableHeight();
}

bool KelmoAreaSelector::LeftDown(int x, int y) {
    // Clicks outside the picture neither start nor finish a selection.
    if (!Inside(x, y)) return false;
    if (!selecting_) {
        corners_.x1 = x;
        corners_.y1 = y;
        selecting_ = true;
        return true;
    }
    const KelmoCorners before = corners_;
    Complete(x, y);
    // A refused second corner still ends the selection, but reports no change.
    return !(before == corners_);
}

bool KelmoAreaSelector::Complete(int x, int y) {
    // The distance is measured from the first corner and may equal the paper extent.
    const bool fits = FitsHorizontally(x) && FitsVertically(y);
    if (fits) {
        corners_.x2 = x;
        corners_.y2 = y;
    }
    // Runs even when the corner is refused, so the area then spans the first corner and the second
    // corner as last dragged.
    Normalize();
    RememberChosen();
    selecting_ = false;
    return fits;
}

AreaRefusal KelmoAreaSelector::SetArea(const KelmoCorners& corners) {
    if (!Inside(corners.x1, corners.y1) || !Inside(corners.x2, corners.y2)) {
        return AreaRefusal::OutsidePicture;
    }
    // The whole selector is copied because Complete changes the selection flag, the remembered
    // corners and the area even when it refuses.
    const KelmoAreaSelector before = *this;
    corners_.x1 = corners.x1;
    corners_.y1 = corners.y1;
    if (!Complete(corners.x2, corners.y2)) {
        *this = before;
        return AreaRefusal::LargerThanPaper;
    }
    return AreaRefusal::None;
}

bool KelmoAreaSelector::Move(int x, int y) {
    if (!Inside(x, y) || !selecting_) return false;
    const bool h = FitsHorizontally(x);
    const bool v = FitsVertically(y);
    const KelmoCorners before = corners_;
    // An axis that fits moves alone, so dragging past the paper slides the corner along the limit.
    if (h && v) {
        corners_.x2 = x;
        corners_.y2 = y;
    } else if (v) {
        corners_.y2 = y;
    } else if (h) {
        corners_.x2 = x;
    }
    return !(before == corners_);
}

bool KelmoAreaSelector::RightDown(int x, int y) {
    if (!Inside(x, y) || !selecting_) return false;
    // ResetToDefault also drops the user's area, so a later Rescale gives the default area.
    ResetToDefault();
    Normalize();
    selecting_ = false;
    return true;
}

}  // namespace vixo
