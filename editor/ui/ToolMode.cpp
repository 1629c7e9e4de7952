#include "ToolMode.h"

#include "Main.h"

namespace vixo {

void ToolModeHandler::ShowRubberBand(int mode, PagePoint a, PagePoint b) {
    form_.Preview().Show(rubberBand_, [&](ToolPreview::Pen& pen) { DrawPreview(mode, pen, a, b); });
}

void ToolModeHandler::HideRubberBand() { form_.Preview().Hide(rubberBand_); }

void ToolModeHandler::MouseMove(int mode, PagePoint p) {
    // The rubber band of click state 1 follows the pointer.
    ToolState& tool = form_.Tool();
    if (form_.ClickState() != 1) return;
    if (tool.previewState == 0 || (tool.previewState == 1 && p != tool.lastPreview)) {
        ShowRubberBand(mode, tool.start, p);
        tool.lastPreview = p;
        tool.previewState = 1;
    }
}

void ToolModeHandler::RightPress(int, PagePoint) {
    // Cancel: the rubber band goes, the mode waits for a new start.
    ToolState& tool = form_.Tool();
    if (form_.ClickState() != 1) return;
    HideRubberBand();
    form_.SetClickState(0);
    tool.previewState = 0;
}

void ToolModeHandler::RedrawPreview(int mode) {
    ToolState& tool = form_.Tool();
    if (form_.ClickState() == 1 && tool.previewState != 0) {
        ShowRubberBand(mode, tool.start, tool.lastPreview);
    }
}

void ToolModeRegistry::Register(std::initializer_list<int> modes,
                                std::unique_ptr<ToolModeHandler> handler) {
    for (int mode : modes) byMode_[mode] = handler.get();
    owned_.push_back(std::move(handler));
}

ToolModeHandler* ToolModeRegistry::Find(int mode) const {
    const auto found = byMode_.find(mode);
    return found == byMode_.end() ? nullptr : found->second;
}

QString ToolModeName(int mode) {
    static const char* const kNames[] = {
        "",                                          // 0
        "Freehand",                                  // 1
        "Line",                                      // 2
        "H/V line",                                  // 3
        "Polyline",                                  // 4
        "Arc",                                       // 5
        "Polyarc",                                   // 6
        "Rectangle",                                 // 7
        "Lattice",                                   // 8
        "Circle",                                    // 9
        "Ellipse",                                   // 10
        "Pie",                                       // 11
        "Table",                                     // 12
        "Expand/Contract (to hidden dot)",           // 13
        "Expand/Contract (Dot kind changeless)",     // 14
        "Copy to the clipboard",                     // 15
        "Cut and move to the clipboard",             // 16
        "Paste from the clipboard",                  // 17
        "Specify an area and decode Braille in it",  // 18
        "Spline curve",                              // 19
        "Triangle",                                  // 20
        "Parabola",                                  // 21
        "Hyperbola",                                 // 22
        "Irrational fuction",                        // 23
        "Sin",                                       // 24
        "Cos",                                       // 25
        "Tan",                                       // 26
        "Paint",                                     // 27
        "",                                          // 28
        "",                                          // 29
        "Specify an area to erase",                  // 30
        "NON",                                       // 31
        "Write Braille",                             // 32
        "Lay a character design under the screen",   // 33
        "",                                          // 34
        "Save a part of the data as a component",    // 35
        "Paste a component data",                    // 36
        "Refer a sVXO-file",                         // 37
        "Change the kind of dot",                    // 38
        "Change the kind of dot",                    // 39
        "Copy",                                      // 40
        "Line symmetric copy",                       // 41
        "",                                          // 42
        "Point symmetric copy",                      // 43
        "Rotate and copy",                           // 44
        "Rotate and copy",                           // 45
        "Move",                                      // 46
        "Line symmetric move",                       // 47
        "",                                          // 48
        "Point symmetric move",                      // 49
        "Rotate",                                    // 50
        "Rotate",                                    // 51
    };
    if (mode >= 0 && mode < int(std::size(kNames))) return QString::fromLatin1(kNames[mode]);
    return QString();
}

QString ModeName(const ToolModeRegistry& registry, int mode) {
    ToolModeHandler* handler = registry.Find(mode);
    const QString name = handler ? handler->Name(mode) : QString();
    return name.isEmpty() ? ToolModeName(mode) : name;
}

QStringList ModePanelTexts(const ToolModeRegistry& registry, int mode) {
    const QString name = QStringLiteral("  ") + ModeName(registry, mode);
    if (mode == 13 || mode == 14) {
        return {name + QStringLiteral("[Separate scale on W,H]"),
                name + QStringLiteral("[Same scale on W,H]")};
    }
    return {name};
}

std::vector<int> ToolModeNumbers() {
    std::vector<int> modes;
    for (int mode = 0; mode <= 51; ++mode) modes.push_back(mode);
    for (int mode = 100; mode <= 115; ++mode) modes.push_back(mode);
    return modes;
}

}  // namespace vixo
