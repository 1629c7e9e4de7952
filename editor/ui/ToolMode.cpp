/*
 * Gives tool modes a shared two-click pattern: click state 1 means a start point is held, and a
 * rubber band drawn through the host's preview follows the pointer until a right press cancels it.
 * The registry owns the handlers and maps each mode number to one of them. Mode names come from
 * the handler, else from ToolModeName.
 */
#include "ToolMode.h"

#include "ToolPreview.h"
#include "tools/ToolModes.h"
#include "view/PageView.h"

namespace vixo {

void ToolModeHandler::ShowRubberBand(int mode, PagePoint a, PagePoint b) {
    // The band's shape is left to the handler's DrawPreview for this mode, from a to b.
    form_.Preview().Show(rubberBand_, [&](ToolPreview::Pen& pen) { DrawPreview(mode, pen, a, b); });
}

void ToolModeHandler::HideRubberBand() { form_.Preview().Hide(rubberBand_); }

bool ToolModeHandler::MarkerFollows(PagePoint p) {
    const bool onPage = form_.Page().IsInsidePage(p.x, p.y);
    // Off the page the marker goes to (-1001,-1001) and the system cursor is shown in its place.
    form_.Tool().marker = onPage ? p : PagePoint{-1001, -1001};
    form_.SetSystemCursorShown(!onPage);
    return onPage;
}

void ToolModeHandler::MouseMove(int mode, PagePoint p) {
    // The rubber band of click state 1 follows the pointer.
    ToolState& tool = form_.Tool();
    if (form_.ClickState() != 1) return;
    // previewState 0 means no band is shown yet. With 1, the band is redrawn only when the pointer
    // has moved, not on every move event.
    if (tool.previewState == 0 || (tool.previewState == 1 && p != tool.lastPreview)) {
        ShowRubberBand(mode, tool.start, p);
        tool.lastPreview = p;
        tool.previewState = 1;
    }
}

void ToolModeHandler::RightPress(int, PagePoint) {
    // Cancel: the rubber band goes, the mode waits for a new start.
    ToolState& tool = form_.Tool();
    // Outside click state 1 there is nothing to cancel.
    if (form_.ClickState() != 1) return;
    HideRubberBand();
    form_.SetClickState(0);
    tool.previewState = 0;
}

void ToolModeHandler::RedrawPreview(int mode) {
    ToolState& tool = form_.Tool();
    // Puts the band back at the last pointer position, as when the page is redrawn in
    // mid-operation.
    if (form_.ClickState() == 1 && tool.previewState != 0) {
        ShowRubberBand(mode, tool.start, tool.lastPreview);
    }
}

void ToolModeRegistry::Register(std::initializer_list<int> modes,
                                std::unique_ptr<ToolModeHandler> handler) {
    // One handler may serve several modes. Registering a mode again points it at the newer
    // handler, and the older one stays owned.
    for (int mode : modes) byMode_[mode] = handler.get();
    // Moving the unique_ptr keeps the handler's address, so the pointers stored in byMode_ stay
    // valid.
    owned_.push_back(std::move(handler));
}

ToolModeHandler* ToolModeRegistry::Find(int mode) const {
    const auto found = byMode_.find(mode);
    return found == byMode_.end() ? nullptr : found->second;
}

QString ModeName(const ToolModeRegistry& registry, int mode) {
    ToolModeHandler* handler = registry.Find(mode);
    const QString name = handler ? handler->Name(mode) : QString();
    // An empty name from the handler counts as none.
    return name.isEmpty() ? QString::fromLatin1(ToolModeName(mode)) : name;
}

QStringList ModePanelTexts(const ToolModeRegistry& registry, int mode) {
    const QString name = QStringLiteral("  ") + ModeName(registry, mode);
    // These two modes get four texts: plain and Ctrl-toggled, each with separate or same scale on
    // W and H.
    if (mode == ToolModeId::ExpandToHidden || mode == ToolModeId::ExpandKeepKind) {
        // The Ctrl key's texts of the rule too: the panel is wide enough for each.
        const QString toggled = mode == ToolModeId::ExpandToHidden
                                    ? QStringLiteral("Expand/Contract (to hidden dots)")
                                    : QStringLiteral("Expand/Contract (Dot kind changeless)");
        return {name + QStringLiteral("[Separate scale on W,H]"),
                name + QStringLiteral("[Same scale on W,H]"),
                toggled + QStringLiteral("[Separate scale on W,H]"),
                toggled + QStringLiteral("[Same scale on W,H]")};
    }
    return {name};
}

std::vector<int> ToolModeNumbers() {
    std::vector<int> modes;
    // Modes 0..51 and 100..115: 68 numbers in all.
    for (int mode = 0; mode <= 51; ++mode) modes.push_back(mode);
    for (int mode = 100; mode <= 115; ++mode) modes.push_back(mode);
    return modes;
}

}  // namespace vixo
