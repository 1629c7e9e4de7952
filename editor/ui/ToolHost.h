// What the tool modes and the tool windows may use of the editor window: the session, the page
// view with its preview canvas, the status panels and a few window commands. The main window
// implements it; tools and tool windows never see the main window itself.
#pragma once

#include <QString>

#include "EditorSession.h"

class PageImageWidget;
class QWidget;
class TPaintSetteiForm;
class TTenjiKakikomiForm;
class TTenshuHenkouForm;
class TWakuSetteiForm;

namespace vixo {

class PageView;
class ToolPreview;

class EditorToolHost {
public:
    virtual ~EditorToolHost() = default;

    virtual EditorSession& Session() = 0;
    virtual PageView& View() = 0;
    virtual ToolPreview& Preview() = 0;
    virtual PageImageWidget* PageImageOf(bool landscape) const = 0;
    // The parent of the messages a tool shows.
    virtual QWidget* DialogParent() = 0;
    // Repaints what the tools drew on the page image since the last call.
    virtual void FlushPreview() = 0;
    virtual void SetCoordinateText(const QString& text) = 0;
    // Recomputes the prompt panel from the tool mode and click state.
    virtual void ShowPrompt() = 0;
    virtual void SetSystemCursorShown(bool shown) = 0;
    // Background, dots, the whole-page window: the redraw that ends every view command.
    virtual void RefreshView() = 0;
    virtual void SetGridFunction(int function) = 0;
    virtual void ToggleBrailleGuide() = 0;
    virtual void ReturnToBasicMode() = 0;
    // filter 0 keeps the target filter.
    virtual void EnterToolMode(int mode, int filter = 0) = 0;
    // The mode panel: two blanks and the mode's name (with the scale rule in 13 and 14), or a
    // text of the mode's own.
    virtual void ShowToolModeName() = 0;
    virtual void SetModePanelText(const QString& text) = 0;
    // A tool window opens over the page area; the tool windows move aside from the writing
    // position or the pointer's cell.
    virtual void PlaceToolWindow(QWidget& window) = 0;
    virtual void KeepToolWindowsAside() = 0;
    // Undo, redo and overwrite save, as the Edit and File menus do them.
    virtual void ModosuMClick() = 0;
    virtual void YarinaosiMClick() = 0;
    virtual void VxoUwagakiMClick() = 0;
    virtual bool Landscape() const = 0;
    // The area of the page tabs, where the tool windows go.
    virtual const QWidget* PageArea() const = 0;
    // Gives the keyboard focus back to the focus holder.
    virtual void FocusMemo() = 0;
    // The tool windows of the modes that show one, made the first time they are asked for.
    virtual TWakuSetteiForm* WakuSetteiForm() = 0;
    virtual TTenjiKakikomiForm* TenjiKakikomiForm() = 0;
    virtual TTenshuHenkouForm* TenshuHenkouForm() = 0;
    virtual TPaintSetteiForm* PaintSetteiForm() = 0;
    // Figure editing: code 101..115 presses the drawing tool button of the chosen figure's
    // kind and KakoZukeiSB; anything else releases KakoZukeiSB.
    virtual void ShowFigureEditButtons(int code) = 0;

    // The session's parts the tools use most.
    DotPage& Page() { return Session().Page(); }
    ToolState& Tool() { return Session().tool; }
    DrawingParameters& Drawing() { return Session().drawing; }
    int ClickState() { return Session().tool.clickState; }
    // Set by the tools while an operation is under way; undo and redo wait for 0.
    void SetClickState(int state) { Session().tool.clickState = state; }
    BraillePosition& BraillePos() { return Session().braillePosition; }
    BrailleLineLists& BrailleLines() { return Session().brailleLines; }
    void WriteUndoSnapshot() { Session().WriteSnapshot(); }
    CommitContext FigureCommitContext() { return Session().FigureCommitContext(); }
    int UndoPosition() { return Session().UndoPosition(); }
    int NewestSnapshot() { return Session().NewestSnapshot(); }
};

}  // namespace vixo
