/*
 * Binds painting to the session. The pattern comes from the session's paint choice and current dot
 * kind, the brush half-size and AutoFill reach come from the drawing interval, and each AutoFill
 * click or brush stroke ends in one snapshot.
 */
#include "paint/PaintTool.h"

namespace vixo {

PaintPattern CurrentPattern(const EditorSession& session, bool landscape) {
    return PaintPattern(session.paint.pattern, session.drawing.dotKind, landscape);
}

int AutoFillClick(EditorSession& session, AutoFill& fill, PagePoint click, bool landscape) {
    const int filled =
        fill.Click(session.Page(), CurrentPattern(session, landscape), session.paint.excludedKind,
                   AutoFillReach(session.drawing.interval), click);
    // The snapshot is written even after a fill of 0 cells.
    session.WriteSnapshot();
    return filled;
}

void PaintBrush::Square(PagePoint p, BrushAction action) {
    const int d = session_.drawing.interval;
    BrushSquare(session_.Page(), CurrentPattern(session_, landscape_), action, p.x - d, p.y - d,
                p.x + d, p.y + d);
}

void PaintBrush::Press(PagePoint p, bool erase, bool landscape) {
    down_ = true;
    erase_ = erase;
    landscape_ = landscape;
    session_.tool.freshEntry = false;
    if (erase) {
        // The start point stays where the last left stamp was.
        Square(p, BrushAction::Remove);
        return;
    }
    Square(p, BrushAction::Put);
    // Only put stamps move the start, so the spacing test measures from the last put.
    session_.tool.start = p;
}

void PaintBrush::Move(PagePoint p) {
    if (!down_) return;
    const int d = session_.drawing.interval;
    const PagePoint start = session_.tool.start;
    // long long keeps the squared distance from overflowing int for far points.
    const long long dx = p.x - start.x;
    const long long dy = p.y - start.y;
    // With d 10 the threshold is 100 / 4 = 25, so a move less than 5 cells from the start stamps
    // nothing.
    if (dx * dx + dy * dy < (d * d) / 4) return;
    if (erase_) {
        Square(p, BrushAction::Remove);
        return;
    }
    Square(p, BrushAction::Put);
    session_.tool.start = p;
}

void PaintBrush::Release() {
    // A release without a press writes no snapshot.
    if (!down_) return;
    down_ = false;
    session_.WriteSnapshot();
}

}  // namespace vixo
