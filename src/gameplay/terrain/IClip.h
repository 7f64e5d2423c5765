#pragma once

#include "gameplay/terrain/VectorEx.h"

namespace Tarvo {

struct ClipBounds {
    Vec2 lowerPoint, upperPoint;
};

/// A shape to cut out of a DestructibleTerrain, in the terrain's plane and measured from its corner.
class IClip {
public:
    virtual ~IClip() = default;

    virtual ClipBounds GetBounds() const = 0;
    /// Either way round, without crossing itself.
    virtual ClipPolygon GetVertices() const = 0;
    /// Whether the shape may reach into the square of side `size` round `point`.
    virtual bool CheckBlockOverlapping(Vec2 point, float size) const = 0;
};

}  // namespace Tarvo
