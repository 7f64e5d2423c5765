#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Tarvo {

/// The exact signed distance from each texel's centre to a closed outline, negative inside.
class DistanceField {
public:
    /// Distances are only worked out up to `reach`, which keeps each edge's work near the edge.
    DistanceField(int width, int height, float reach);

    /// One edge of the outline, in texels from the field's lower left.
    void AddEdge(Vec2 from, Vec2 to);
    /// Row by row from the bottom, once every contour is closed.
    std::vector<float> Distances() const;

private:
    void NoteDistances(Vec2 from, Vec2 to);
    void NoteCrossings(Vec2 from, Vec2 to);

    int width_, height_;
    float reach_;
    std::vector<float> squared_;
    std::vector<int> crossings_;  ///< How the winding number changes on the way from the texel to the left.
};

}  // namespace Tarvo
