#pragma once

#include "gameplay/terrain/VectorEx.h"

namespace Tarvo {

/// Points in a row along the open surface of a block, in world units. The ground is on their left.
using EdgeRun = std::vector<Vec2>;

/// Thins out the outlines of one block, and tells its open surface from its seams with the blocks around it.
struct BlockSimplification {
    std::int64_t epsilon = 0;  ///< How far an outline may stray; 0 keeps every point.
    /// The seams. On the terrain's rim they lie a block further out, so that the rim counts as surface.
    Vector2i currentLowerPoint, currentUpperPoint;

    /// The polygon without the points that hardly matter; those on or near a seam always stay. Empty if no area is
    /// left.
    ClipPolygon Execute(ClipPolygon polygon) const;
    /// Appends the stretches of the outline that do not lie on a seam.
    void CollectEdgeRuns(const ClipPolygon& polygon, std::vector<EdgeRun>& runs) const;

private:
    void SnapToSeams(ClipPolygon& polygon) const;
    void KeepBetween(const ClipPolygon& polygon, int first, int last, ClipPolygon& kept) const;
    bool IsNearSeam(Vector2i point) const;
    bool IsSeam(Vector2i from, Vector2i to) const;
};

}  // namespace Tarvo
