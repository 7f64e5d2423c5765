/*
 * Builds a signed distance field from an outline given edge by edge. Each edge lowers the squared
 * distances near it and notes where it crosses the rows of texel centres. Distances then takes the
 * roots, and a running sum of the crossings along each row gives the sign.
 */
#include "engine/ui/text/DistanceField.h"

namespace Tarvo {

// Squared distances start at the reach, so texels far from every edge end at plus or minus
// `reach`.
DistanceField::DistanceField(int width, int height, float reach)
    : width_(width),
      height_(height),
      reach_(reach),
      squared_(static_cast<std::size_t>(width) * height, reach * reach),
      crossings_(squared_.size()) {}

void DistanceField::AddEdge(Vec2 from, Vec2 to) {
    // An edge without length would divide by zero in NoteDistances.
    if (from == to) return;
    // From here on, texel centres are at whole numbers.
    NoteDistances(from - 0.5f, to - 0.5f);
    NoteCrossings(from - 0.5f, to - 0.5f);
}

std::vector<float> DistanceField::Distances() const {
    std::vector<float> distances(squared_.size());
    int winding = 0;  // Back at 0 by the end of every row.
    for (std::size_t i = 0; i < distances.size(); ++i) {
        winding += crossings_[i];
        // Any winding but 0 is inside, so a hole must run against its outer contour for the two to
        // cancel.
        distances[i] = winding == 0 ? std::sqrt(squared_[i]) : -std::sqrt(squared_[i]);
    }
    return distances;
}

void DistanceField::NoteDistances(Vec2 from, Vec2 to) {
    const Vec2 low = glm::min(from, to) - reach_, high = glm::max(from, to) + reach_;
    const int left = std::max(CeilToInt(low.x), 0), right = std::min(CeilToInt(high.x), width_);
    const int bottom = std::max(CeilToInt(low.y), 0), top = std::min(CeilToInt(high.y), height_);
    const Vec2 edge = to - from, perLength = edge / Dot(edge, edge);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 offset = Vec2(x, y) - from;
            // The clamp keeps the nearest point on the segment, so past an end the distance is to
            // that end.
            const Vec2 gap = offset - edge * Clamp01(Dot(offset, perLength));
            float& nearest = squared_[y * width_ + x];
            nearest = std::min(nearest, Dot(gap, gap));
        }
    }
}

void DistanceField::NoteCrossings(Vec2 from, Vec2 to) {
    const int bottom = std::max(CeilToInt(std::min(from.y, to.y)), 0);
    const int top = std::min(CeilToInt(std::max(from.y, to.y)), height_);
    // The top row is left out, so a corner shared by two rising edges counts once. An edge from
    // (2.5, 0) to (2.5, 2) marks column 3 in rows 0 and 1.
    for (int y = bottom; y < top; ++y) {
        const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, static_cast<float>(y)));
        // Crossings beyond the sides go to the end columns, so a closed outline's changes still
        // add up to 0 in each row.
        crossings_[y * width_ + std::clamp(CeilToInt(x), 0, width_ - 1)] += to.y > from.y ? 1 : -1;
    }
}

}  // namespace Tarvo
