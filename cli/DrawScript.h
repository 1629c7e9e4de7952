// The script side of "vixo draw": the session a script drives, one line's arguments, the
// command table's row and the argument helpers every command uses. Draw.cpp holds the table,
// the figure and area commands and the runner; DrawTools.cpp the graphs, paint and figure
// editing.
#pragma once

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DotPage.h"
#include "EditorSession.h"
#include "figures/Figure.h"
#include "paint/AutoFill.h"
#include "tools/AreaPick.h"
#include "tools/AreaTransforms.h"
#include "tools/FigureEditor.h"

namespace vixo::cli::draw {

// Clicks far outside the page are still dispatched by the editor, but nothing a user can
// point at lies this far out; it is the limit of a figure's points in the figure file too.
constexpr int kCoordinateLimit = kFigureCoordinateLimit;

// A script drives the editor's own session with a fresh editor's defaults (A4, M dots, the
// default interval, "1,0"). With keepUndo its snapshots go to a temporary folder for "undo"
// and "redo"; else they are only counted.
struct Session {
    explicit Session(bool keepUndo = false)
        : editor(DefaultSettings({}),
                 keepUndo && undoRoot.isValid() ? undoRoot.path().toStdString() : std::string()) {}
    // Removed with the session, snapshots and all.
    QTemporaryDir undoRoot;
    EditorSession editor;
    DotPage& page = editor.Page();
    DrawingParameters& parameters = editor.drawing;
    CommitContext context = editor.FigureCommitContext();
    std::string error;    // set by a command that fails
    bool usage = false;   // the failure is a wrong line, not a failed command
    std::string warning;  // set by a command that drew nothing
    // The --from document: never written, by any line.
    std::string fromPath;
    // The view the area commands turn with, as the window's orientation does.
    bool landscape = false;
    // The area of the last "area" line while copies may still be placed from it.
    std::optional<PickedArea> area;
    PolygonArea polygon;
    // AutoFill's grid, made at the first "autofill".
    std::unique_ptr<AutoFill> fill;
    // The figure chosen by "pick-figure" and its edited copy.
    FigureEditor figures{editor};
};

// One script line after its command name.
struct Arguments {
    std::vector<std::string_view> words;
    std::string_view rest;  // the text after the command name, for commands that take text
};

struct Command {
    const char* name;
    const char* usage;
    bool (*run)(Session& session, const Arguments& arguments);
    // The area picked before stays for the next line (else the command ends it, as choosing
    // another tool does in the window).
    bool keepsArea = false;
};

bool Fail(Session& session, std::string message);
// A line that must not run as written: the script ends with the usage exit status.
bool UsageFail(Session& session, std::string message);
// Whether writing path would replace the --from document, its other-extension twin or its
// figure file.
bool NamesStartDocument(const Session& session, const std::string& path);
bool Number(Session& session, std::string_view word, int low, int high, const char* what,
            int& value);
bool Coordinate(Session& session, std::string_view word, int& value);
// Reads the points of a command that takes exactly `count` of them.
bool Points(Session& session, const Arguments& arguments, const Command& command, int count,
            PagePoint* points);
bool OneWord(Session& session, const Arguments& arguments, const Command& command);
// Reads a kind name as "kind" does.
bool KindWord(Session& s, std::string_view word, int& kind);
// Reads the points of a polygon (the words after the shape) into the session's polygon and
// closes it; what names the command in messages.
bool ReadPolygon(Session& s, const Arguments& a, const Command& command, const char* what);
// Commits a figure; one too small for the interval is a warning.
void Commit(Session& session, const Figure& figure);
const Command& CommandNamed(const char* name);

bool IsBlank(char c);

// DrawClipboard.cpp
bool RunCopyClipboard(Session& s, const Arguments& a);
bool RunCutClipboard(Session& s, const Arguments& a);
bool RunPaste(Session& s, const Arguments& a);
bool RunSaveComponent(Session& s, const Arguments& a);
bool RunPasteComponent(Session& s, const Arguments& a);
bool RunMark(Session& s, const Arguments& a);

// DrawTools.cpp
bool RunParabola(Session& s, const Arguments& a);
bool RunHyperbola(Session& s, const Arguments& a);
bool RunSqrt(Session& s, const Arguments& a);
bool RunSin(Session& s, const Arguments& a);
bool RunCos(Session& s, const Arguments& a);
bool RunTan(Session& s, const Arguments& a);
bool RunPattern(Session& s, const Arguments& a);
bool RunPaint(Session& s, const Arguments& a);
bool RunBrush(Session& s, const Arguments& a);
bool RunUnbrush(Session& s, const Arguments& a);
bool RunAutoFill(Session& s, const Arguments& a);
bool RunUndo(Session& s, const Arguments& a);
bool RunRedo(Session& s, const Arguments& a);
bool RunPickFigure(Session& s, const Arguments& a);
bool RunFigureRatio(Session& s, const Arguments& a);
bool RunFigureMove(Session& s, const Arguments& a);
bool RunFigureStyle(Session& s, const Arguments& a);
bool RunFigureApply(Session& s, const Arguments& a);
bool RunFigureErase(Session& s, const Arguments& a);

}  // namespace vixo::cli::draw
