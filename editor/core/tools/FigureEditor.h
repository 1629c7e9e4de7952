// Re-editing a registered figure by its parameters: choosing one (the newest of a kind, the
// nearest to a click, the previous or next of its kind), changing a copy of its record (ratio,
// move, dot kind, interval, line kind), and applying the copy or erasing the figure. Every
// change re-renders the record through the walk of the tool that drew it: once to remove its
// dots and once to put the new ones.
//
// The copy lives in the registry's picked figure; the tool mode is the chosen figure's code
// (101..115), or 100 while no figure is chosen.
#pragma once

#include <optional>

#include "EditorSession.h"
#include "FigureRegistry.h"
#include "figures/DotSink.h"

namespace vixo {

inline constexpr int kNoFigureChosen = 100;
inline constexpr int kMinRatio = 50;
inline constexpr int kMaxRatio = 200;
// A click this far (or farther) from every figure chooses none.
inline constexpr int kPickReach = 1000;

// The newest used entry (scanning 99 down to 0), and the newest of one code.
std::optional<int> NewestFigure(const FigureRegistry& registry);
std::optional<int> NewestFigureOfCode(const FigureRegistry& registry, int code);
// The entry nearest to p: the rim for circles and pies, the centroid for triangles, the
// first point for ellipses and graphs, the midpoint of the two points otherwise. Distances
// are truncated; the lower entry wins a tie; none within kPickReach gives nothing.
std::optional<int> NearestFigure(const FigureRegistry& registry, PagePoint p);
// The next (or previous) entry of the same code after index, around the ring; nothing when
// index is the only one.
std::optional<int> NeighbourOfKind(const FigureRegistry& registry, int index, bool next);

// The copy at percent (50..200) of the stored record: the first point stays, the second
// scales from it; an arc's width point scales from its chord's midpoint and a triangle
// about the stored centroid. Always relative to `stored`, never to an earlier ratio.
RegisteredFigure ScaledFigure(const RegisteredFigure& stored, const RegisteredFigure& copy,
                              int percent);
enum class MoveDirection { Left, Right, Up, Down };
// The copy moved by step dots in a direction of the screen (the landscape view turns it). A
// table moves only its corners: its [7] and [8] are its counts.
RegisteredFigure MovedFigure(const RegisteredFigure& copy, MoveDirection direction, int step,
                             bool landscape);

class FigureEditor {
public:
    explicit FigureEditor(EditorSession& session) : session_(session) {}

    // Chooses the newest figure of code; false (tool mode 100, nothing chosen) when none.
    bool ChooseKind(int code);
    // Chooses the nearest figure to p; false (nothing changes) when none is in reach.
    bool PickNearest(PagePoint p);
    // Previous or next of the chosen kind; false when there is no other.
    bool Step(bool next);

    // Edits of the copy.
    void SetRatio(int percent);
    void Move(MoveDirection direction, int step, bool landscape);
    // The dot kind, with the interval brought into 1..19 as the interval box holds it.
    void SetKind(int kind);
    void SetInterval(int interval);
    void AdvanceLineKind();

    // Erases the figure as stored, draws the copy, writes one snapshot and stores the copy in
    // the figure's entry.
    void Apply(bool landscape);
    // Erases the figure as stored (its entry stays) with one snapshot, then chooses the newest
    // registered figure; false when there is none.
    bool Erase(bool landscape);
    // Undo or redo put back other records: the chosen entry is taken again as it now stands
    // (an applied edit that was undone is gone from the copy too), or, when it is empty, the
    // newest figure of the same kind; false (tool mode 100) when none of the kind is left.
    bool FollowRegistry();

    bool Chosen() const;
    const RegisteredFigure& Copy() const { return Registry().picked; }
    int Index() const { return Registry().pickedIndex; }
    int Ratio() const { return ratio_; }

private:
    FigureRegistry& Registry() { return session_.Page().Registry(); }
    const FigureRegistry& Registry() const { return session_.Page().Registry(); }
    void Take(int index);

    EditorSession& session_;
    int ratio_ = 100;
};

}  // namespace vixo
