/*
 * Collects spline relay points in SplineRelays and mirrors them in a preview, while ToolState's
 * clickState tracks whether a curve is under way. Each click or right press hides the stored
 * preview first, then, unless the curve ended or emptied, shows a fresh copy of the points with
 * the current drawing parameters, which lets HidePreview erase that same drawing later.
 */
#include "tools/RelayTool.h"

namespace vixo {

void RelayController::Reset() {
    relays_.Clear();
    shown_.reset();
}

void RelayController::Show() {
    Hide();
    if (relays_.Count() == 0) return;
    shown_ = RelayPreview{{relays_.Points(), relays_.Points() + relays_.Count()}, host_.Drawing()};
    host_.ShowPreview(*shown_);
}

void RelayController::Hide() {
    if (!shown_) return;
    host_.HidePreview(*shown_);
    shown_.reset();
}

void RelayController::Redraw() {
    if (shown_) host_.ShowPreview(*shown_);
}

void RelayController::Click(PagePoint p) {
    Hide();
    const SplineRelays::Click result = relays_.LeftClick(p);
    switch (result) {
        case SplineRelays::Click::Started:
            state_.clickState = 1;
            Show();
            break;
        case SplineRelays::Click::Added:
            Show();
            break;
        // A refused point leaves the curve unchanged, so the same points are shown again before
        // the host reports it.
        case SplineRelays::Click::Refused:
            Show();
            host_.TooManyPoints();
            break;
        case SplineRelays::Click::FinishOpen:
        case SplineRelays::Click::FinishClosed:
            state_.clickState = 0;
            host_.CommitSpline(relays_.Points(), relays_.Count(),
                               result == SplineRelays::Click::FinishClosed);
            state_.freshEntry = false;
            relays_.Clear();
            break;
    }
}

void RelayController::RightPress() {
    if (relays_.Count() == 0) return;
    Hide();
    if (relays_.RemoveLast()) {
        Show();
    } else {
        relays_.Clear();
        state_.clickState = 0;
    }
}

}  // namespace vixo
