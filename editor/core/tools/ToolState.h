// The pointer and click state that every tool mode shares; one instance per editor.
#pragma once

#include "figures/DotSink.h"

namespace vixo {

struct ToolState {
    // 0 idle; 1 and 2 an operation under way (undo and redo wait for 0, except in braille
    // writing and the reference file).
    int clickState = 0;
    // 0 nothing shown, 1 the rubber band, 2 the second stage, 20 the closing arc of a polyarc.
    int previewState = 0;
    // The dot position under the pointer after snapping, and its unsnapped twin.
    PagePoint pointer{-1000, -1000};
    PagePoint rawPointer{-1000, -1000};
    // Start and second point; x is -1 when unset (every mode entry sets both x to -1).
    PagePoint start{-1, -1};
    PagePoint second{-1, -1};
    PagePoint lastPreview{-1, -1};
    // Where the pointer marker was last drawn: -1000 after a mode entry, -1001 off the page.
    PagePoint marker{-1000, -1000};
    // 0 none, 1 left held, 2 right held.
    int mouseButton = 0;
    // Set on every mode entry; cleared when a figure is committed or a stroke starts.
    bool freshEntry = true;
    // 1 the selected kind only, 2 all kinds, 3 all but the selected kind.
    int targetFilter = 1;
    // Areas are enclosed by polygons (else rectangles).
    bool polygonArea = false;
    // Expand/contract scales width and height separately (else both alike).
    bool separateScale = false;
    // The kind change turns kindBefore into kindAfter.
    int kindBefore = 1;
    int kindAfter = 2;
    // The reference view shows its page turned (mode 37 places its dots accordingly).
    bool referenceLandscape = false;
};

}  // namespace vixo
