// The braille tool modes of the editor window: 32 writes braille through the writing window,
// 18 decodes the braille lines of an enclosed area (or the whole page) at once.
#pragma once

#include <vector>

#include "ToolMode.h"
#include "braille/BrailleLineList.h"

namespace vixo {

class BrailleWritingMode : public ToolModeHandler {
public:
    explicit BrailleWritingMode(EditorToolHost& form) : ToolModeHandler(form) {}

    QString Name(int mode) const override;
    QString Prompt(int mode, int clickState) const override;
    void Enter(int mode) override;
    void Leave(int mode) override;
    // Standard positions snap to the cell grid themselves.
    bool SnapsToGrid(int mode) const override;
    // The braille cursor replaces the pointer until the start click.
    bool ShowsSystemCursor(int) const override { return false; }
    void MouseMove(int mode, PagePoint p) override;
    void LeftPress(int mode, PagePoint p) override;
    void RightPress(int, PagePoint) override {}
    void RedrawPreview(int mode) override;
};

class AreaDecodeMode : public ToolModeHandler {
public:
    explicit AreaDecodeMode(EditorToolHost& form) : ToolModeHandler(form) {}

    QString Name(int mode) const override;
    QString Prompt(int mode, int clickState) const override;
    bool SnapsToGrid(int) const override { return false; }
    void Click(int mode, PagePoint p) override;
    // The enclosing rectangle in the inverting pen.
    void DrawPreview(int mode, ToolPreview::Pen& pen, PagePoint a, PagePoint b) override;

    // The entire-area form: every standard line of the page is registered and decoded.
    void DecodeEntirePage();

private:
    void DecodeLines(const std::vector<BrailleLine>& lines);
};

}  // namespace vixo
