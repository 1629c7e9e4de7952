// The area tools as data: for each editing mode, what it does with the dots of the area the
// user encloses (transform them, erase them, change their kind) and how its destination phase
// behaves. AreaController runs the clicks of any of them, for a rectangle, a polygon or the
// whole page; KindBrush is the small square that changes dot kinds under the pointer.
#pragma once

#include <optional>
#include <string>

#include "EditorSession.h"
#include "tools/AreaPick.h"
#include "tools/AreaTransforms.h"

namespace vixo {

enum class AreaAction {
    Transform,      // copies, moves, symmetries, rotations, scaling, pastes: a destination phase
    Erase,          // the area's dots go at once
    ChangeKind,     // the area's dots of one kind become another kind at once
    Copy,           // to the clipboard, then the basic mode
    Cut,            // to the clipboard and off the page, then the basic mode
    SaveComponent,  // to a component file of the user's choice, then the basic mode
    Paint,          // the painting pattern is stamped over the area at once
};

struct AreaToolDefinition {
    ToolModeId mode;
    AreaAction action;
    // The source dots are erased before the targets are put (moves and scaling).
    bool move;
    // Every click of the destination phase places one more copy until the right click.
    bool repeats;
    // The first click of the destination phase chooses the centre of rotation.
    bool choosesCentre;
    // The pointer is led over the area at the first movement after the pick.
    bool leadsPointer;
    // Ctrl closes a polygon of three vertices or more.
    bool ctrlCloses;
    // Ctrl switches the same/separate scale rule.
    bool scales;
    // The dots come from the clipboard or a component, not from an area; the right click
    // ends in the basic mode.
    bool pastes = false;
};

// nullptr for modes that are not area tools.
const AreaToolDefinition* AreaTool(int mode);

// The prompt of an area tool for the click state, the area shape and the scale rule.
std::string AreaPrompt(const AreaToolDefinition& tool, int clickState, bool polygon,
                       bool separateScale);
// Shown when a 51st polygon vertex was refused.
inline constexpr const char* kPolygonFullPrompt =
    "The polygon area holds 50 points. Close it, or right click to take one back.";
inline constexpr const char* kNothingToTreat = "Dot to treat not found.";

// What the transform preview shows: everything needed to draw it.
struct AreaPreview {
    int mode = 0;
    int state = 2;
    PickedArea area;
    PagePoint pointer;
    PagePoint centre;
    bool landscape = false;
    bool separateScale = false;
    // The moved dots are shown (not while the centre of rotation is being chosen).
    bool dots = true;
    // Mode 37: the reference view's orientation.
    bool referenceLandscape = false;
};

// The rubber band of click state 1: the rectangle from a to b, or the polygon's next edge.
struct AreaBand {
    bool rectangle = true;
    PagePoint a, b;
};

// What the controller asks of the window (or of a test).
class AreaToolHost {
public:
    virtual ~AreaToolHost() = default;
    virtual void ShowBand(const AreaBand& band) = 0;
    virtual void HideBand() = 0;
    // The polygon's outline grows and shrinks by one edge; HideOutline takes all of it off.
    virtual void AddOutlineEdge(PagePoint a, PagePoint b) = 0;
    virtual void RemoveLastOutlineEdge() = 0;
    virtual void HideOutline() = 0;
    virtual void ShowTransform(const AreaPreview& preview) = 0;
    virtual void HideTransform() = 0;
    virtual void SetCoordinateText(const std::string& text) = 0;
    // A message box titled "Attention" ("Dot to treat not found." and the write failures).
    virtual void Attention(const std::string& text) = 0;
    // The component file to write: title of the file dialog; "" when cancelled.
    virtual std::string AskComponentPath(const std::string& title) = 0;
    // The mode is entered afresh with the same filter.
    virtual void RestartMode() = 0;
    // The scale rule changed: the mode panel shows it.
    virtual void ScaleRuleChanged() = 0;
    // Moves the pointer 5 dots right of and below the page position on the screen.
    virtual void LeadPointer(PagePoint areaCentre) = 0;
    virtual void SetPointerHidden(bool hidden) = 0;
    virtual void ReturnToBasicMode() = 0;
    virtual bool Landscape() const = 0;
};

class AreaController {
public:
    AreaController(EditorSession& session, AreaToolHost& host) : session_(session), host_(host) {}

    // A mode entry recomposed the page: nothing is shown, no area is under way.
    void Reset();
    void MouseMove(const AreaToolDefinition& tool, PagePoint p);
    void Click(const AreaToolDefinition& tool, PagePoint p);
    void RightPress(const AreaToolDefinition& tool, PagePoint p);
    // The Ctrl key: closes a polygon or switches the scale rule. True when taken.
    bool CtrlKey(const AreaToolDefinition& tool);
    // "Specify the entire area" (click state 0 only).
    void EntireArea(const AreaToolDefinition& tool);
    // A paste: the page's drawn-dot list holds the dots, box their bounding box; the
    // destination phase starts. Until then a paste mode's clicks do nothing.
    void StartPaste(const AreaBox& box);
    // The placing ends without leaving the mode: nothing shown, no dots, click state 0.
    void EndPlacing() { Finish(); }
    // The page image was recomposed: draw what was shown once more.
    void Redraw(const AreaToolDefinition& tool);

    const PickedArea& Area() const { return area_; }
    const PolygonArea& Polygon() const { return polygon_; }
    bool PolygonFull() const { return polygonFull_; }

private:
    int& State() { return session_.tool.clickState; }
    void Picked(const AreaToolDefinition& tool, const PickedArea& area);
    void ClosePolygon(const AreaToolDefinition& tool);
    // Copy, cut or component save of a picked area, then the basic mode.
    void ToClipboardOrComponent(const AreaToolDefinition& tool, const PickedArea& area);
    void RectangleDone(const AreaToolDefinition& tool, PagePoint corner);
    // What the mode does with a rectangle area (entire: the whole page).
    void ActOnRectangle(const AreaToolDefinition& tool, const AreaBox& box, bool entire);
    void Place(const AreaToolDefinition& tool, PagePoint p);
    void ShowPreview(const AreaToolDefinition& tool, PagePoint p);
    void ShowPolygonBand(PagePoint p);
    void ShowOutline();
    // Runs a change of the page with nothing shown over it.
    template <class Change>
    void ChangePage(Change change);
    // The operation is over (or abandoned): previews off, pointer back, click state 0.
    void Finish();
    void NothingFound();

    EditorSession& session_;
    AreaToolHost& host_;
    PolygonArea polygon_;
    PickedArea area_;
    PagePoint centre_;
    std::optional<PagePoint> bandTo_;
    std::optional<PagePoint> previewAt_;
    bool polygonActive_ = false;
    bool changingPage_ = false;
    bool leadPending_ = false;
    bool polygonFull_ = false;
};

// Mode 39: the square brush of half-size d that changes the before kind into the after kind
// (left button) or back (right button) while dragged; one snapshot per stroke.
class KindBrush {
public:
    explicit KindBrush(EditorSession& session) : session_(session) {}
    void Press(PagePoint p, bool inverse);
    void Move(PagePoint p);
    void Release();

private:
    void Convert(PagePoint p);

    EditorSession& session_;
    PagePoint last_;
    bool inverse_ = false;
    bool down_ = false;
};

// The coordinate panel of the rectangle band and of the polygon's next edge.
std::string RectangleBandText(PagePoint a, PagePoint b);
std::string PolygonBandText(PagePoint a, PagePoint b);

// The kind change of a polygon area: the picked dots erased and put again with the new kind,
// one snapshot.
void ChangeKindOfListedDots(CommitContext& context, int after);

}  // namespace vixo
