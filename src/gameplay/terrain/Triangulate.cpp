/*
 * Cuts a clockwise outline into triangles by removing one ear at a time from a list of vertex
 * indices. Execute looks at the first three entries: an ear is written out and loses its tip, and
 * otherwise the list turns by one. The vertices stay untouched, and the indices written refer to
 * the whole vertex array, not to `start`.
 */
#include "gameplay/terrain/Triangulate.h"

#include <numeric>

namespace Tarvo::Triangulate {

namespace {

bool IsStrictlyInside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // Inside, all three products share a sign, whichever way the triangle runs. A point on an edge
    // or corner gives 0 and does not count, so a repeated point cannot block an ear.
    const auto [least, most] = std::minmax({Cross(a - c, point - c), Cross(b - a, point - a), Cross(c - b, point - b)});
    return least > 0 || most < 0;
}

/// Whether the first three of the remaining vertices can be cut off.
bool StartsWithEar(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& remaining) {
    const auto at = [&](std::uint32_t index) { return Vec2(vertices[index].position); };
    const Vec2 a = at(remaining[0]), b = at(remaining[1]), c = at(remaining[2]);
    // Zero is let through, so that points on a straight line are used up too.
    return Cross(b - a, c - a) <= 0 && std::none_of(remaining.begin() + 3, remaining.end(), [&](std::uint32_t other) {
               return IsStrictlyInside(at(other), a, b, c);
           });
}

}  // namespace

void Execute(const std::vector<Vertex>& vertices, int start, int end, std::vector<std::uint32_t>& triangles) {
    const int count = end - start;
    if (count < 3) return;
    std::vector<std::uint32_t> remaining(count);
    std::iota(remaining.begin(), remaining.end(), start);
    // A pentagon has 16 tries for its 3 triangles. The limit ends the loop when no ear is left to
    // find.
    for (int tries = 0; tries <= 3 * count && remaining.size() >= 3; ++tries) {
        if (count == 3 || StartsWithEar(vertices, remaining)) {
            triangles.insert(triangles.end(), remaining.begin(), remaining.begin() + 3);
            remaining.erase(remaining.begin() + 1);
        } else {
            std::rotate(remaining.begin(), remaining.begin() + 1, remaining.end());
        }
    }
}

}  // namespace Tarvo::Triangulate
