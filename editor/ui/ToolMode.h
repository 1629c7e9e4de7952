// The tool-mode plug-in interface of the editor window.
//
// The window is always in exactly one tool mode (0..51, 100..115). Pointer events of the page
// image and their keyboard equivalents reach the dispatcher (MainTools.cpp), which maps the
// pointer to a dot position, applies grid snapping and the point-of-dot rule as the mode asks,
// and then calls the handler registered for the current mode. A mode does not exist for the
// dispatcher until a handler is registered for it.
//
// How a new mode plugs in:
//   1. Derive a class from ToolModeHandler (in your own file, e.g. Tenjikakikomi.cpp). Its
//      EditorToolHost& (ToolHost.h) reaches the session (Page(), Tool(), Drawing()), the view,
//      the preview canvas (Preview()) and the status panels; never the main window itself.
//   2. Override what your mode does: Name, Prompt, Enter/Leave, MouseMove, LeftPress, Click,
//      Release, RightPress, KeyDown/KeyUp, and the SnapsToGrid / UsesPointOfDot switches.
//   3. Register one handler for each of its mode numbers in RegisterToolModes
//      (ToolModeList.cpp), one line per family of modes. Nothing else in the window changes.
//   4. Enter the mode from buttons and menus with form.EnterToolMode(mode, filter); leave it
//      with form.ReturnToBasicMode(). Draw previews and pointer markers only through
//      form.Preview().Show with a PreviewMark the mode owns, and take them off with
//      form.Preview().Hide: the mark removes exactly what was drawn, so nothing the preview
//      was drawn from needs keeping. After every view recomposition the dispatcher calls
//      RedrawPreview so the mode shows its current preview again.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "ToolHost.h"
#include "ToolPreview.h"
#include "figures/DotSink.h"
#include "tools/ToolState.h"

class QKeyEvent;

namespace vixo {

// Everything a tool mode does. Every method has a harmless default, so a mode overrides only
// what it needs. "mode" arguments let one handler serve several mode numbers.
class ToolModeHandler {
public:
    virtual ~ToolModeHandler() = default;

    // Mode panel text without the two leading blanks.
    virtual QString Name(int /*mode*/) const { return QString(); }
    // Prompt panel text for the click state.
    virtual QString Prompt(int /*mode*/, int /*clickState*/) const { return QString(); }

    // Called by EnterToolMode after the common reset (click and preview state 0, drawn-dot
    // list empty, start and second point unset, view recomposed), before the prompt is shown.
    virtual void Enter(int /*mode*/) {}
    // Called when another mode is entered (or this mode again): hide the mode's own windows.
    virtual void Leave(int /*mode*/) {}

    // Grid snapping applies to this mode ("Grid ON").
    virtual bool SnapsToGrid(int /*mode*/) const { return true; }
    // The point-of-dot rule ("Specify the point of dot") applies to this mode.
    virtual bool UsesPointOfDot(int /*mode*/) const { return false; }
    // The system cursor is shown on entry (modes with their own pointer marker return false).
    virtual bool ShowsSystemCursor(int /*mode*/) const { return true; }

    // Pointer moved to p (snapped). The default draws the rubber band of click state 1.
    virtual void MouseMove(int mode, PagePoint p);
    // The pointer left the page image: a marker that follows it goes.
    virtual void PointerLeft(int /*mode*/) {}
    // Left button pressed with p on the page.
    virtual void LeftPress(int /*mode*/, PagePoint /*p*/) {}
    // Left click (button released after a press on the page image, or Enter) at p.
    virtual void Click(int /*mode*/, PagePoint /*p*/) {}
    // Any button released (after Click for the left button).
    virtual void Release(int /*mode*/) {}
    // Right button pressed with p on the page. The default cancels click state 1.
    virtual void RightPress(int mode, PagePoint p);
    // Keys the window does not own (Ctrl and Shift completions, mode keys); true when taken.
    virtual bool KeyDown(int /*mode*/, QKeyEvent* /*event*/) { return false; }
    virtual bool KeyUp(int /*mode*/, QKeyEvent* /*event*/) { return false; }

    // Draws the rubber band from a to b with pen; also sets the coordinate panel. The default
    // MouseMove, RightPress and RedrawPreview show it as the mode's rubber band.
    virtual void DrawPreview(int /*mode*/, ToolPreview::Pen& /*pen*/, PagePoint /*a*/,
                             PagePoint /*b*/) {}
    // The page image was recomposed: draw the current preview of the click state again.
    virtual void RedrawPreview(int mode);

protected:
    explicit ToolModeHandler(EditorToolHost& form) : form_(form) {}
    // The rubber band of DrawPreview from a to b replaces the one shown.
    void ShowRubberBand(int mode, PagePoint a, PagePoint b);
    void HideRubberBand();
    // A pointer marker's bookkeeping: on the page the marker is at p and the system cursor is
    // hidden (true: the mode draws its marker there); off it the cursor shows again.
    bool MarkerFollows(PagePoint p);

    EditorToolHost& form_;

private:
    PreviewMark rubberBand_;
};

// Mode number -> handler. Several numbers may share one handler.
class ToolModeRegistry {
public:
    // Takes ownership; the handler serves every mode in modes.
    void Register(std::initializer_list<int> modes, std::unique_ptr<ToolModeHandler> handler);
    // nullptr for a mode without a handler.
    ToolModeHandler* Find(int mode) const;

private:
    std::map<int, ToolModeHandler*> byMode_;
    std::vector<std::unique_ptr<ToolModeHandler>> owned_;
};

// Registers every tool mode of the window (ToolModeList.cpp).
void RegisterToolModes(EditorToolHost& host, ToolModeRegistry& registry);

// The mode panel's name of a mode: its handler's, else the table's.
QString ModeName(const ToolModeRegistry& registry, int mode);
// What the mode panel may show for a mode: two blanks and its name, and for the expand and
// contract modes the name with either scale rule appended.
QStringList ModePanelTexts(const ToolModeRegistry& registry, int mode);
// Every mode number the window knows: 0..51 and 100..115.
std::vector<int> ToolModeNumbers();

}  // namespace vixo
