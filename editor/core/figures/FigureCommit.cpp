/*
 * Applies figures to a DotPage. Commits register a figure and put its dots, previews show dots
 * only over empty cells, and stored records are highlighted, erased or redrawn. CommitFigure and
 * CommitSpline first walk with a sink that does nothing, so a figure that draws nothing leaves the
 * page, the registry and the undo history untouched. They then walk again into the page.
 * SettleGraphViews fills in the unknown view slot of graph records by seeing which view matches
 * the dots already on the page.
 */
#include "figures/FigureCommit.h"

#include "figures/Freehand.h"
#include "figures/Graphs.h"

namespace vixo {

namespace {

// An empty writeSnapshot function is allowed and simply writes nothing.
void WriteSnapshot(CommitContext& context) {
    if (context.writeSnapshot) context.writeSnapshot();
}

// Skips positions off the page, positions over an occupied cell, and an empty callback. The lambda
// holds page and draw by reference, so it must not outlive this call's caller.
auto PreviewSinkOver(const DotPage& page, const PreviewDot& draw) {
    return [&page, &draw](int x, int y) {
        if (page.IsInsidePage(x, y) && page.Cell(x, y) == kNoDot && draw) draw(x, y);
    };
}

}  // namespace

// Any code other than circle, ellipse or pie has no centre dot.
bool CentreDots::For(int code) const {
    switch (code) {
        case kFigureCircle:
            return circle;
        case kFigureEllipse:
            return ellipse;
        case kFigurePie:
            return pie;
        default:
            return false;
    }
}

// Only the value 1 turns a centre dot on; 0 or any other stored value counts as off.
CentreDots CentreDotsFromSettings(const Settings& settings) {
    return {settings.drawing.circleCentreDot == 1, settings.drawing.ellipseCentreDot == 1,
            settings.drawing.pieCentreDot == 1};
}

bool CommitFigure(CommitContext& context, const DrawingParameters& parameters,
                  const Figure& figure) {
    DotPage& page = context.page;
    const DotStyle style = parameters.Style();
    // A dry walk tells whether the figure draws at all before anything is touched.
    const WalkResult outcome = WalkFigure(figure, style, WalkPurpose::Commit, [](int, int) {});
    if (outcome == WalkResult::Nothing) return false;

    const bool triangle = figure.code == kFigureTriangle;
    // The triangle empties the list after its dots instead (see below); every other figure empties
    // it before them.
    if (!triangle) page.ResetDrawnDotList(parameters.dotKind, context.targetFilter);
    const RegisteredFigure record = RecordOf(figure, parameters);
    // The index is read before registering, so SetEntry overwrites that same new entry with the
    // full record.
    const int entry = page.Registry().NextIndex();
    page.Registry().RegisterFigure(record[0], record[1], record[2], record[3], record[4], record[5],
                                   record[6], record[7], record[8], record[9]);
    // Slot [10] as well: the view a graph was drawn in.
    page.Registry().SetEntry(entry, record);
    WalkFigure(figure, style, WalkPurpose::Commit,
               [&](int x, int y) { page.PutDot(x, y, kPutRecord, parameters.dotKind); });
    // The centre dot requires a Drawn outcome. It goes in plain mode with the hidden kind, so it
    // is not one of the figure's recorded dots.
    if (outcome == WalkResult::Drawn && HasCentre(figure.code) &&
        context.centreDots.For(figure.code)) {
        page.PutDot(figure.p0.x, figure.p0.y, kPutPlain, kDotHidden);
    }
    if (triangle) page.ResetDrawnDotList(parameters.dotKind, context.targetFilter);
    WriteSnapshot(context);
    return true;
}

// Same dry walk then real walk as CommitFigure, but with no registry entry and no centre dot.
bool CommitSpline(CommitContext& context, const DrawingParameters& parameters,
                  const RelayPoint* points, int count, bool closed) {
    DotPage& page = context.page;
    const DotStyle style = parameters.Style();
    if (WalkSpline(points, count, closed, style, [](int, int) {}) == WalkResult::Nothing) {
        return false;
    }
    page.ResetDrawnDotList(parameters.dotKind, context.targetFilter);
    WalkSpline(points, count, closed, style,
               [&](int x, int y) { page.PutDot(x, y, kPutRecord, parameters.dotKind); });
    WriteSnapshot(context);
    return true;
}

// Uses a fresh stroke, so the dot is a press dot with no pattern. A point off the page returns
// false and writes no snapshot.
bool CommitSingleDot(CommitContext& context, const DrawingParameters& parameters, PagePoint p) {
    FreehandStroke stroke;
    if (!FreehandPress(context.page, stroke, p, parameters)) return false;
    WriteSnapshot(context);
    return true;
}

WalkResult PreviewFigure(const DotPage& page, const DrawingParameters& parameters,
                         const Figure& figure, const PreviewDot& draw) {
    return WalkFigure(figure, parameters.Style(), WalkPurpose::Preview,
                      PreviewSinkOver(page, draw));
}

WalkResult PreviewSpline(const DotPage& page, const DrawingParameters& parameters,
                         const RelayPoint* points, int count, bool closed, const PreviewDot& draw) {
    return WalkSpline(points, count, closed, parameters.Style(), PreviewSinkOver(page, draw));
}

WalkResult RenderRegisteredFigure(DotPage& page, RenderMode mode, const RegisteredFigure& record,
                                  const PreviewDot& highlight, bool landscape) {
    // The kind comes from slot [1]. Erase and Draw use it, while Highlight fires whatever the cell
    // holds.
    const int kind = record[1];
    // A damaged figure file must not put a value into the page that is no dot kind.
    if (!IsDotKind(kind)) return WalkResult::Nothing;
    switch (mode) {
        case RenderMode::Highlight:
            return WalkRegisteredFigure(
                record,
                [&](int x, int y) {
                    if (page.IsInsidePage(x, y) && highlight) highlight(x, y);
                },
                landscape);
        case RenderMode::Erase:
            return WalkRegisteredFigure(
                record, [&](int x, int y) { page.RemoveDot(x, y, kind); }, landscape);
        case RenderMode::Draw:
            return WalkRegisteredFigure(
                record, [&](int x, int y) { page.PutDot(x, y, kPutRecord, kind); }, landscape);
    }
    // Reached only for a mode value outside the three enumerators.
    return WalkResult::Nothing;
}

// Handles graph records whose slot [10] is unknown. Each one is walked in both views, counting
// positions on the page whose cell holds the record's dot kind. For example, 12 matches in
// portrait and 3 in landscape stores portrait. A tie leaves the record unchanged.
void SettleGraphViews(DotPage& page) {
    FigureRegistry& registry = page.Registry();
    for (int i = 0; i < kRegistrySize; ++i) {
        RegisteredFigure record = registry.Entry(i);
        if (!IsGraphCode(record[0]) || record[10] != kRecordViewUnknown) continue;
        // Indexed by the bool landscape: [0] is portrait, [1] is landscape.
        int found[2] = {0, 0};
        for (const bool landscape : {false, true}) {
            WalkRegisteredFigure(
                record,
                [&](int x, int y, int) {
                    if (page.IsInsidePage(x, y) && page.Cell(x, y) == record[1]) {
                        ++found[landscape];
                    }
                },
                landscape);
        }
        if (found[0] == found[1]) continue;
        record[10] = found[1] > found[0] ? kRecordLandscape : kRecordPortrait;
        registry.SetEntry(i, record);
    }
}

}  // namespace vixo
