#pragma once

#include "gameplay/terrain/DestructibleTerrain.h"

namespace Tarvo {

/// Cuts a circle out of a terrain, upright or flat, however far from its face the brush's object is. A game's brush
/// derives from this and calls Clip when it wants to.
class CircleBrush : public Component, public IClip {
public:
    bool isRealTime = false;  ///< Asks the game's brush to keep cutting.
    Ref<DestructibleTerrain> terrain;
    float diameter = 1.2f;
    int segmentCount = 10;  ///< The corners of the circle.
    Vec2 clipPosition;      ///< The centre of the last cut, in the terrain's plane.

    float radius() const { return diameter * 0.5f; }

    /// Cuts where the object is now.
    void Clip();

    ClipBounds GetBounds() const override;
    ClipPolygon GetVertices() const override;
    bool CheckBlockOverlapping(Vec2 point, float size) const override;
};

}  // namespace Tarvo
