#include "ToolWindowPlacement.h"

#include <QTabWidget>
#include <QWidget>

#include "PageImageWidget.h"
#include "ToolHost.h"
#include "WindowPlacement.h"
#include "tools/ToolModes.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

// Room around a spot: the window moves away before a pointer in quick motion reaches it.
constexpr int kSpotMargin = 16;

// The braille cell frame at p (from one dot left of and above dot 1 to nine dots right of and
// eighteen below it), as the page image shows it, in screen coordinates; empty when it is
// scrolled out of sight.
QRect CellSpot(EditorToolHost& host, PagePoint p) {
    const PageView& view = host.View();
    const float s = view.Scale();
    const QPoint at(view.ScreenX(p.x, p.y), view.ScreenY(p.x, p.y));
    const QRect cell = QRect(QPoint(at.x() - int(s), at.y() - int(s)),
                             QPoint(at.x() + int(9 * s), at.y() + int(18 * s)))
                           .adjusted(-kSpotMargin, -kSpotMargin, kSpotMargin, kSpotMargin);
    const PageImageWidget* image = host.PageImageOf(host.Landscape());
    const QWidget* viewport = image->parentWidget();
    if (!viewport) return {};
    const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    return QRect(image->mapToGlobal(cell.topLeft()), cell.size()).intersected(shown);
}

}  // namespace

QRect ToolWindowArea(const EditorToolHost& host) {
    const QWidget* pages = host.PageArea();
    return QRect(pages->mapToGlobal(QPoint(0, 0)), pages->size());
}

std::vector<QRect> SpotsToKeepVisible(EditorToolHost& host) {
    std::vector<QRect> spots;
    if (host.Session().toolMode == ToolModeId::BrailleWriting) {
        // While braille is written the pointer is free to reach the window's boxes.
        if (host.ClickState() == 1) {
            const BraillePosition& at = host.BraillePos();
            spots.push_back(CellSpot(host, {at.x, at.y}));
        }
    } else if (host.ClickState() >= 1) {
        // Only while a figure or an area is under way: otherwise the pointer may be on its
        // way to the tool window.
        const PagePoint pointer = host.Tool().pointer;
        if (host.Page().IsInsidePage(pointer.x, pointer.y)) {
            spots.push_back(CellSpot(host, pointer));
        }
    }
    std::erase_if(spots, [](const QRect& spot) { return spot.isEmpty(); });
    return spots;
}

void PlaceToolWindow(EditorToolHost& host, QWidget& window) {
    const QRect area = ToolWindowArea(host);
    const QSize size = FrameRect(&window).size();
    const int right = area.right() - size.width() + 1;
    const int bottom = area.bottom() - size.height() + 1;
    // Lower right first, then the other side of the page, then the upper corners.
    const std::vector<QPoint> corners = {
        {right, bottom}, {area.left(), bottom}, {right, area.top()}, area.topLeft()};
    const QRect frame = ChooseFrame(size, area, corners, SpotsToKeepVisible(host));
    MoveFrameTo(&window, MoveInside(frame, AvailableArea(host.DialogParent())).topLeft());
}

void KeepToolWindowAside(EditorToolHost& host, QWidget& window) {
    if (!window.isVisible()) return;
    const QRect frame = FrameRect(&window);
    for (const QRect& spot : SpotsToKeepVisible(host)) {
        if (frame.intersects(spot)) {
            PlaceToolWindow(host, window);
            return;
        }
    }
}
