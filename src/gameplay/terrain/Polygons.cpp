/*
 * Answers questions about integer outlines by the sign of Turn, so no rounding enters. The area
 * sums signed triangles, the crossing test compares pairs of edges, and the clearance test looks
 * for a cutter edge with the whole piece beyond it.
 */
#include "gameplay/terrain/Polygons.h"

namespace Tarvo {

using VectorEx::Turn;

namespace {

bool AreEitherSide(Vector2i from, Vector2i to, Vector2i a, Vector2i b) {
    // The signs are compared, not multiplied: one world unit squared is already 10^10 here, and
    // the product of two such turns would overflow 64 bits. A turn of 0, a touch, counts for
    // neither side.
    const std::int64_t sideA = Turn(from, to, a), sideB = Turn(from, to, b);
    return (sideA < 0 && sideB > 0) || (sideA > 0 && sideB < 0);
}

}  // namespace

std::int64_t DoubleArea(const ClipPolygon& polygon) {
    std::int64_t sum = 0;
    // A fan from the first point. The square (0,0), (2,0), (2,2), (0,2) gives 4 + 4 = 8; in a
    // hollow outline, negative triangles cancel the excess.
    for (int i = 2; i < Count(polygon); ++i) sum += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return sum;
}

bool CrossesItself(const ClipPolygon& polygon) {
    for (int i = 0; i < Count(polygon); ++i) {
        const Vector2i a = polygon[i], b = polygon[(i + 1) % Count(polygon)];
        // Stops short of the edge just before a, which shares that point and so cannot cross.
        for (int j = 1; j < i; ++j) {
            const Vector2i c = polygon[j - 1], d = polygon[j];
            if (AreEitherSide(a, b, c, d) && AreEitherSide(c, d, a, b)) return true;
        }
    }
    return false;
}

bool IsClearOf(const ClipPolygon& piece, const ClipPolygon& cutter) {
    for (int i = 0; i < Count(cutter); ++i) {
        const Vector2i from = cutter[i], to = cutter[(i + 1) % Count(cutter)];
        const auto isOutside = [&](Vector2i point) { return Turn(from, to, point) < 0; };
        // The second condition matters for a hollow cutter, whose edge lines can run through its
        // own body and then prove nothing.
        if (std::ranges::all_of(piece, isOutside) && std::ranges::none_of(cutter, isOutside)) return true;
    }
    return false;
}

}  // namespace Tarvo
