// The spline curve's controller: relay points are collected click by click (right click takes
// the last one back) until a click on the last point ends an open curve or a click on the
// first point a closed one.
#pragma once

#include <optional>
#include <vector>

#include "figures/DotSpacing.h"
#include "figures/Spline.h"
#include "tools/ToolState.h"

namespace vixo {

// What the relay preview shows, kept to remove it exactly as it was drawn.
struct RelayPreview {
    std::vector<RelayPoint> points;
    DrawingParameters drawing;
    friend bool operator==(const RelayPreview&, const RelayPreview&) = default;
};

class RelayToolHost {
public:
    virtual ~RelayToolHost() = default;
    virtual void ShowPreview(const RelayPreview& preview) = 0;
    virtual void HidePreview(const RelayPreview& preview) = 0;
    // Commits the curve with the current drawing parameters.
    virtual void CommitSpline(const RelayPoint* points, int count, bool closed) = 0;
    // The click was refused: the curve holds all the points it may.
    virtual void TooManyPoints() = 0;
    virtual DrawingParameters Drawing() const = 0;
};

class RelayController {
public:
    RelayController(ToolState& state, RelayToolHost& host) : state_(state), host_(host) {}

    // Mode entry or exit: the points are dropped (the page was recomposed, nothing is shown).
    void Reset();
    void Click(PagePoint p);
    void RightPress();
    void Redraw();

    const SplineRelays& Relays() const { return relays_; }

private:
    void Show();
    void Hide();

    ToolState& state_;
    RelayToolHost& host_;
    SplineRelays relays_;
    std::optional<RelayPreview> shown_;
};

}  // namespace vixo
