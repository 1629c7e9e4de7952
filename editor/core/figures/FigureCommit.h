// What the final click of a figure tool does to the document, and the other sinks over the
// same walks: the rubber-band preview and the three renderings of a registered figure. The
// window and "vixo draw" both commit through these functions.
#pragma once

#include <functional>

#include "DotPage.h"
#include "Settings.h"
#include "figures/DotSpacing.h"
#include "figures/Figure.h"
#include "figures/Spline.h"

namespace vixo {

// "Draw a hidden dot at the center" of the drawing settings.
struct CentreDots {
    bool circle = false;
    bool ellipse = false;
    bool pie = false;

    bool For(int code) const;
};
CentreDots CentreDotsFromSettings(const Settings& settings);

// The document side of a commit.
struct CommitContext {
    DotPage& page;
    // Writes one undo snapshot; called once for every committed figure.
    std::function<void()> writeSnapshot;
    // The target filter kept with the drawn-dot list when a commit empties it.
    int targetFilter = 1;
    CentreDots centreDots;
};

// The final click of a figure tool: empties the drawn-dot list, registers the record, puts
// every dot in record mode, adds the hidden centre dot where the settings ask for it, and
// writes one undo snapshot. A triangle empties the list after its dots instead. A figure that
// draws nothing (too small for the interval) changes nothing and returns false.
bool CommitFigure(CommitContext& context, const DrawingParameters& parameters,
                  const Figure& figure);
// The closing click of the spline tool: no record; fewer than 2 points change nothing.
bool CommitSpline(CommitContext& context, const DrawingParameters& parameters,
                  const RelayPoint* points, int count, bool closed);
// A freehand click without a drag: one dot in plain mode, then the snapshot of the button's
// release. Nothing off the page.
bool CommitSingleDot(CommitContext& context, const DrawingParameters& parameters, PagePoint p);

// Called for each preview dot: a position on the page over an empty cell.
using PreviewDot = std::function<void(int x, int y)>;
WalkResult PreviewFigure(const DotPage& page, const DrawingParameters& parameters,
                         const Figure& figure, const PreviewDot& draw);
WalkResult PreviewSpline(const DotPage& page, const DrawingParameters& parameters,
                         const RelayPoint* points, int count, bool closed, const PreviewDot& draw);

// The figure editor's renderings of a stored record, in its own kind, interval and line kind:
// Highlight calls highlight for every position on the page whatever the cell holds; Erase
// removes the dots that hold exactly the figure's kind; Draw puts dots in record mode. The
// hidden centre dot is never rendered. A graph follows the view it is rendered in.
enum class RenderMode { Highlight = 0, Erase = 1, Draw = 2 };
WalkResult RenderRegisteredFigure(DotPage& page, RenderMode mode, const RegisteredFigure& record,
                                  const PreviewDot& highlight = {}, bool landscape = false);

}  // namespace vixo
