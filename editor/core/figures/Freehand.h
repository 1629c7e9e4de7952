// Freehand: where a stroke puts its dots, and the erase square of the right button. A stroke
// puts its dots in plain mode (not recorded) and registers no figure; the window writes one
// undo snapshot when the button is released.
#pragma once

#include "DotPage.h"
#include "figures/DotSink.h"
#include "figures/DotSpacing.h"

namespace vixo {

class FreehandStroke {
public:
    // Left button down at p: the dot at p, unpatterned; p becomes the last dot.
    void Press(PagePoint p, DotSink sink);
    // Pointer moved to p with the left button held: once p is at least one interval from the
    // last dot (Euclidean), p itself is the next position, drawn when the line kind draws the
    // stroke's counter; p becomes the last dot whether drawn or not. A stroke whose press
    // lay off the page starts here as if pressed at p.
    void Drag(PagePoint p, DotStyle style, DotSink sink);
    // The button came up: the next stroke starts afresh, not from this one's last dot.
    void End() { started_ = false; }

    bool Started() const { return started_; }
    PagePoint Last() const { return last_; }
    int Counter() const { return counter_; }

private:
    bool started_ = false;
    PagePoint last_;
    int counter_ = 1;
};

// The page side of a stroke. Presses and drags whose point is off the page do nothing; true
// when the stroke handled the event (the window then writes a snapshot when the button comes
// up).
bool FreehandPress(DotPage& page, FreehandStroke& stroke, PagePoint p,
                   const DrawingParameters& parameters);
bool FreehandDrag(DotPage& page, FreehandStroke& stroke, PagePoint p,
                  const DrawingParameters& parameters);

// Right button down at p: removes the dots of the current kind in the square p +- interval
// div 2; other kinds stay. A drag with the right button held uses a square one dot larger.
bool FreehandErase(DotPage& page, PagePoint p, const DrawingParameters& parameters, bool dragging);

}  // namespace vixo
