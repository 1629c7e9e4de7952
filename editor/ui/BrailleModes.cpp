/*
 * BrailleWritingMode passes entry, exit, moves, left presses and redraws to the braille writing
 * window, which keeps the cursor and start position; grid snapping is off while that window uses
 * standard positions. AreaDecodeMode is a two-click tool: the first click stores the start point,
 * the second takes the enclosed rectangle and decodes its braille lines. Each decoded line is
 * registered in the current orientation's line list and drawn at once, as the entire-page command
 * also does.
 */
#include "BrailleModes.h"

#include <QPainter>

#include "PageImageWidget.h"
#include "Tenjikakikomi.h"
#include "ToolPreview.h"
#include "braille/BrailleDecoder.h"
#include "view/PageView.h"

namespace vixo {

// --- mode 32 ---

QString BrailleWritingMode::Name(int) const { return QStringLiteral("Write Braille"); }

QString BrailleWritingMode::Prompt(int, int clickState) const {
    // Only the start click has a prompt; after it the writing window leads.
    return clickState == 0 ? QStringLiteral("Specify the starting position to write Braille.")
                           : QString();
}

void BrailleWritingMode::Enter(int) { form_.TenjiKakikomiForm()->ModeEntered(); }

void BrailleWritingMode::Leave(int) { form_.TenjiKakikomiForm()->ModeLeft(); }

bool BrailleWritingMode::SnapsToGrid(int) const {
    // Inverted: standard positions do their own snapping.
    return !form_.TenjiKakikomiForm()->StandardPosition();
}

void BrailleWritingMode::MouseMove(int, PagePoint p) { form_.TenjiKakikomiForm()->PointerMoved(p); }

void BrailleWritingMode::LeftPress(int, PagePoint p) { form_.TenjiKakikomiForm()->StartClick(p); }

void BrailleWritingMode::RedrawPreview(int) { form_.TenjiKakikomiForm()->RedrawCursor(); }

// --- mode 18 ---

QString AreaDecodeMode::Name(int) const {
    return QStringLiteral("Specify an area and decode Braille in it");
}

QString AreaDecodeMode::Prompt(int, int clickState) const {
    if (clickState == 0)
        return QStringLiteral("Specify the near point of 1 on the leftmost Braille.");
    if (clickState == 1) return QStringLiteral("Enclose a Braille line.");
    return QString();
}

void AreaDecodeMode::DrawPreview(int, ToolPreview::Pen& pen, PagePoint a, PagePoint b) {
    // Normalising lets the drag run in any direction; the inverted region is one pixel wider on
    // each side so the drawn outline lies inside it.
    const QRect box = QRect(pen.Screen(a), pen.Screen(b)).normalized();
    pen.InvertShapes(box.adjusted(-1, -1, 1, 1), [&](QPainter& painter) { painter.drawRect(box); });
}

void AreaDecodeMode::Click(int, PagePoint p) {
    ToolState& tool = form_.Tool();
    // Click state 0 stores the start; state 1 hides the band, returns to state 0 and decodes
    // between start and p; any other state is ignored.
    if (form_.ClickState() == 0) {
        tool.start = p;
        tool.previewState = 0;
        form_.SetClickState(1);
        return;
    }
    if (form_.ClickState() != 1) return;
    HideRubberBand();
    tool.previewState = 0;
    form_.SetClickState(0);
    DecodeLines(
        AreaDecodeLines(form_.Page(), tool.start.x, tool.start.y, p.x, p.y, form_.Landscape()));
    form_.SetCoordinateText(QString());
}

void AreaDecodeMode::DecodeEntirePage() {
    // Refused while an area is half-specified, so a stored start point is not left behind.
    if (form_.ClickState() != 0) return;
    DecodeLines(EntirePageDecodeLines(form_.Page(), form_.Landscape()));
    form_.SetCoordinateText(QString());
}

void AreaDecodeMode::DecodeLines(const std::vector<BrailleLine>& lines) {
    // Shown at once, whatever the decoding display; registered for the later redraws.
    BrailleLineList& list = form_.BrailleLines().For(form_.Landscape());
    for (const BrailleLine& line : lines) {
        // Registering puts the line in the current orientation's list, so later redraws draw it
        // again.
        list.RegisterBrailleLine(line.x, line.y, line.end);
        form_.View().DrawDecodedLine(line);
    }
}

}  // namespace vixo
