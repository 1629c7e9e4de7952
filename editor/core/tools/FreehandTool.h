// Freehand's controller: the left button draws a stroke dot by dot, the right button erases;
// a press beside the page starts where the drag reaches it, and every stroke ends in one
// snapshot when its button comes up.
#pragma once

#include "EditorSession.h"
#include "figures/Freehand.h"

namespace vixo {

class FreehandController {
public:
    explicit FreehandController(EditorSession& session) : session_(session) {}

    // Mode entry: no stroke under way.
    void Reset() { stroke_.End(); }
    // A button went down at p on the page.
    void LeftPress(PagePoint p);
    void RightPress(PagePoint p);
    // The pointer moved to p; with a button held (the session's tool state) it draws or erases.
    void Move(PagePoint p);
    // A button came up: the stroke ends, with one snapshot when it changed anything.
    void Release();

private:
    void Touched(PagePoint at);

    EditorSession& session_;
    FreehandStroke stroke_;
};

}  // namespace vixo
