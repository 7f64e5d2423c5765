#pragma once

#include "engine/ui/Widget.h"

namespace Tarvo {

struct ArcShape {
    float radius = 100;           ///< Outer, in pixels.
    float thickness = kInfinity;  ///< Inward from the radius; as much as the radius or more makes a pie slice.
    float from = 0, to = 360;     ///< Degrees counter-clockwise from straight up, like z angles; in either order.
    bool roundEnds = false;
};

/// A sector of a ring round its object: gauges, wheels, cooldowns.
class Arc : public Widget {
public:
    ArcShape shape;

    explicit Arc(ArcShape sector = {}, Color fill = kWhite) : Widget(Vec2(2 * sector.radius), fill), shape(sector) {}

    void Paint(Painter& painter) const override;
};

}  // namespace Tarvo
