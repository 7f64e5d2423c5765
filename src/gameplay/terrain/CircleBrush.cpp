/*
 * Offers a circle as a cutting polygon; Clip sets the centre before ExecuteClip, which asks back
 * for bounds, corners and overlap.
 */
#include "gameplay/terrain/CircleBrush.h"

namespace Tarvo {

void CircleBrush::Clip() {
    clipPosition = Vec2(terrain->Owner().PointToLocal(Owner().Position()));
    terrain->ExecuteClip(*this);
}

ClipBounds CircleBrush::GetBounds() const {
    return {clipPosition - radius(), clipPosition + radius()};
}

ClipPolygon CircleBrush::GetVertices() const {
    ClipPolygon corners;
    for (int i = 0; i < segmentCount; ++i) {
        // Clockwise from the lowest point: 10 corners start at -90, -126 and -162 degrees.
        // ExecuteClip reverses them.
        const float degrees = -90 - 360 / static_cast<float>(segmentCount) * static_cast<float>(i);
        corners.push_back(VectorEx::ToVector2i(clipPosition + radius() * Vec2(CosDeg(degrees), SinDeg(degrees))));
    }
    return corners;
}

bool CircleBrush::CheckBlockOverlapping(Vec2 point, float size) const {
    // Takes the circle as its bounding square, so a block just off the curve may pass.
    const Vec2 gap = glm::abs(clipPosition - point) - radius() - size * 0.5f;
    return gap.x < 0 && gap.y < 0;
}

}  // namespace Tarvo
