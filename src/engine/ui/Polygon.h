#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace Tarvo {

/// A flat convex shape: needles, pointers.
class Polygon : public Widget {
public:
    std::vector<Vec2> points;  ///< Pixels from the object, in either direction round the shape.

    explicit Polygon(std::vector<Vec2> corners = {}, Color fill = kWhite)
        : Widget({}, fill), points(std::move(corners)) {}

    void Paint(Painter& painter) const override;
};

}  // namespace Tarvo
