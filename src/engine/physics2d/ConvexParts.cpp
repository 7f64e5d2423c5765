/*
 * Cuts an outline into convex parts with a limited number of corners. Corners that nearly coincide
 * are dropped, the rest is cut into triangles, slivers are left out, and each part then grows from
 * one triangle by taking in neighbours. The result is empty when fewer than three corners or no
 * triangle survive.
 */
#include "engine/physics2d/ConvexParts.h"

namespace Tarvo::Detail {
namespace {

constexpr float kShortestEdge = 0.01f;
constexpr float kLeastArea = 1e-4f;

Outline WithoutShortEdges(const Outline& outline) {
    Outline kept;
    for (const Vec2& corner : outline) {
        if (kept.empty() || Distance(corner, kept.back()) >= kShortestEdge) kept.push_back(corner);
    }
    while (Count(kept) > 1 && Distance(kept.front(), kept.back()) < kShortestEdge) kept.pop_back();
    return kept;
}

/// Grows the part by a triangle that shares one of its edges, if it stays convex.
bool Absorb(Outline& part, const Outline& triangle) {
    const int count = Count(part);
    for (int i = 0; i < count; ++i) {
        const Vec2 from = part[i], to = part[(i + 1) % count];
        for (int k = 0; k < 3; ++k) {
            // Neighbours that turn the same way run along their shared edge in opposite
            // directions. Exact comparison works because both copied the same corners.
            if (triangle[k] != to || triangle[(k + 1) % 3] != from) continue;
            const Vec2 tip = triangle[(k + 2) % 3];
            const Vec2 before = part[WrapIndex(i - 1, count)], after = part[(i + 2) % count];
            if (Cross(from - before, tip - from) <= 0 || Cross(to - tip, after - to) <= 0) return false;
            part.insert(part.begin() + i + 1, tip);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Outline> ConvexParts(const Outline& outline, int mostCorners) {
    const Outline corners = WithoutShortEdges(outline);
    if (Count(corners) < 3) return {};

    std::vector<Outline> triangles;
    const std::vector<std::uint32_t> indices = Outlines::Triangulate(corners);
    for (int i = 0; i + 2 < Count(indices); i += 3) {
        // Reversed to run anticlockwise, which Absorb and the area test need.
        Outline triangle{corners[indices[i + 2]], corners[indices[i + 1]], corners[indices[i]]};
        if (Outlines::SignedArea(triangle) >= kLeastArea) triangles.push_back(std::move(triangle));
    }

    std::vector<Outline> parts;
    while (!triangles.empty()) {
        Outline& part = parts.emplace_back(std::move(triangles.back()));
        triangles.pop_back();
        const auto absorbed = [&](const Outline& next) { return Count(part) < mostCorners && Absorb(part, next); };
        // Each triangle taken in offers new edges, so those refused before are tried again until a
        // pass takes none.
        while (std::erase_if(triangles, absorbed) > 0) {
        }
    }
    return parts;
}

}  // namespace Tarvo::Detail
