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
    corners_.x1 = 0;
    corners_.y1 = 0;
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
    if (landscape == landscape_) return false;
    landscape_ = landscape;
    return ReplaceIfTooLarge(false);
}

bool KelmoAreaSelector::Rescale(int pictureWidth, int pictureHeight, bool setArea) {
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    const KelmoCorners before = corners_;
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
    if (!Inside(x, y)) return false;
    if (!selecting_) {
        corners_.x1 = x;
        corners_.y1 = y;
        selecting_ = true;
        return true;
    }
    const KelmoCorners before = corners_;
    Complete(x, y);
    return !(before == corners_);
}

bool KelmoAreaSelector::Complete(int x, int y) {
    const bool fits = FitsHorizontally(x) && FitsVertically(y);
    if (fits) {
        corners_.x2 = x;
        corners_.y2 = y;
    }
    Normalize();
    selecting_ = false;
    return fits;
}

AreaRefusal KelmoAreaSelector::SetArea(const KelmoCorners& corners) {
    if (!Inside(corners.x1, corners.y1) || !Inside(corners.x2, corners.y2)) {
        return AreaRefusal::OutsidePicture;
    }
    const KelmoCorners before = corners_;
    const KelmoArea area = area_;
    corners_.x1 = corners.x1;
    corners_.y1 = corners.y1;
    if (!Complete(corners.x2, corners.y2)) {
        corners_ = before;
        area_ = area;
        return AreaRefusal::LargerThanPaper;
    }
    return AreaRefusal::None;
}

bool KelmoAreaSelector::Move(int x, int y) {
    if (!Inside(x, y) || !selecting_) return false;
    const bool h = FitsHorizontally(x);
    const bool v = FitsVertically(y);
    const KelmoCorners before = corners_;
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
    ResetToDefault();
    Normalize();
    selecting_ = false;
    return true;
}

}  // namespace vixo
