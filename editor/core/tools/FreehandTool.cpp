#include "tools/FreehandTool.h"

namespace vixo {

void FreehandController::Touched(PagePoint at) {
    ToolState& tool = session_.tool;
    tool.start = at;
    tool.previewState = 1;
    tool.freshEntry = false;
}

void FreehandController::LeftPress(PagePoint p) {
    FreehandPress(session_.Page(), stroke_, p, session_.drawing);
    Touched(p);
}

void FreehandController::RightPress(PagePoint p) {
    FreehandErase(session_.Page(), p, session_.drawing, false);
    Touched(p);
}

void FreehandController::Move(PagePoint p) {
    const int button = session_.tool.mouseButton;
    if (button != 1 && button != 2) return;
    // A stroke pressed beside the page starts where it reaches the page.
    const bool handled = button == 1 ? FreehandDrag(session_.Page(), stroke_, p, session_.drawing)
                                     : FreehandErase(session_.Page(), p, session_.drawing, true);
    if (handled) Touched(button == 1 ? stroke_.Last() : p);
}

void FreehandController::Release() {
    stroke_.End();
    // One snapshot per stroke, written when its button comes up.
    if (session_.tool.previewState == 1) {
        session_.WriteSnapshot();
        session_.tool.previewState = 0;
    }
}

}  // namespace vixo
