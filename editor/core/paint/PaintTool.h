// Mode 27 on the session: the pattern of the moment, the brush strokes and the AutoFill click.
// The window and "vixo draw" both paint through these.
#pragma once

#include "EditorSession.h"
#include "paint/AutoFill.h"
#include "paint/PaintPattern.h"

namespace vixo {

// The session's painting pattern with the current dot kind, for the view.
PaintPattern CurrentPattern(const EditorSession& session, bool landscape);

// One AutoFill click with the session's pattern, interval (the bridges' reach) and excluded
// kind. Writes one undo snapshot, also when the click hit a wall and nothing was painted.
// Returns the number of cells filled.
int AutoFillClick(EditorSession& session, AutoFill& fill, PagePoint click, bool landscape);

// The brush: a left press stamps the square of half-size d (the interval) around the pointer,
// and a left drag stamps again once it has moved (d * d) div 4 in squared distance from the
// last stamp; a right press removes under the square, and a right drag removes wherever it
// is that far from the last left stamp. Each stroke ends in one snapshot.
class PaintBrush {
public:
    explicit PaintBrush(EditorSession& session) : session_(session) {}

    void Press(PagePoint p, bool erase, bool landscape);
    void Move(PagePoint p);
    void Release();
    bool Down() const { return down_; }

private:
    void Square(PagePoint p, BrushAction action);

    EditorSession& session_;
    bool down_ = false;
    bool erase_ = false;
    bool landscape_ = false;
};

}  // namespace vixo
