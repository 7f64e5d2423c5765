#include "engine/shapes/MeshCut.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/shapes/Outline.h"

namespace Tarvo {
namespace {

constexpr float kSamePoint = 1e-5f;
/// Rounding leaves points that lie in the plane a hair to either side of it, and a rim that zigzags between them
/// does not close. Such points count as in the plane, which belongs to the half ahead.
constexpr float kInPlane = 1e-6f;

float DistanceAhead(const Plane& plane, const Vertex& vertex) {
    const float distance = plane.SignedDistance(vertex.position);
    return std::abs(distance) < kInPlane ? 0 : distance;
}

/// A piece of the rim of the cut, in the direction in which the half ahead runs along it.
struct Edge {
    Vec3 from, to;
};

void AddFan(MeshData& mesh, const std::vector<Vertex>& corners) {
    if (corners.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

/// Always worked out from the same end, so that both triangles of an edge get the very same point.
Vertex Crossing(const Vertex& ahead, const Vertex& behind, const Plane& plane) {
    const float above = DistanceAhead(plane, ahead);
    const float t = above / (above - DistanceAhead(plane, behind));
    return {Lerp(ahead.position, behind.position, t), Normalized(Lerp(ahead.normal, behind.normal, t)),
            Lerp(ahead.uv, behind.uv, t), Lerp(ahead.color.ToColor(), behind.color.ToColor(), t)};
}

void Split(const std::array<Vertex, 3>& triangle, const Plane& plane, MeshHalves& halves, std::vector<Edge>& rim) {
    const auto isAhead = [&](const Vertex& vertex) { return DistanceAhead(plane, vertex) >= 0; };
    std::vector<Vertex> ahead, behind;
    Edge edge;
    for (int i = 0; i < 3; ++i) {
        const Vertex& here = triangle[i];
        const Vertex& next = triangle[(i + 1) % 3];
        (isAhead(here) ? ahead : behind).push_back(here);
        if (isAhead(here) == isAhead(next)) continue;
        const Vertex crossing = isAhead(here) ? Crossing(here, next, plane) : Crossing(next, here, plane);
        ahead.push_back(crossing);
        behind.push_back(crossing);
        (isAhead(here) ? edge.from : edge.to) = crossing.position;
    }
    AddFan(halves.ahead, ahead);
    AddFan(halves.behind, behind);
    if (Distance(edge.from, edge.to) > kSamePoint) rim.push_back(edge);
}

/// Takes one closed ring off the rim. It goes by nearness, since a mesh's seams have no shared vertices.
std::vector<Vec3> TakeRing(std::vector<Edge>& rim) {
    std::vector<Vec3> ring;
    auto next = rim.begin();
    while (true) {
        const Edge edge = *next;
        rim.erase(next);
        ring.push_back(edge.from);
        next = std::ranges::min_element(rim, {}, [&](const Edge& other) { return Distance(other.from, edge.to); });
        if (next == rim.end() || Distance(ring.front(), edge.to) <= Distance(next->from, edge.to)) return ring;
    }
}

void AddCaps(const std::vector<Vec3>& ring, const Plane& plane, MeshHalves& halves) {
    const Quat flatten = Inverse(LookRotation(plane.normal));
    Outline outline;
    for (const Vec3& point : ring) outline.emplace_back(flatten * point);
    // The triangles face against the normal, as the cap of the half ahead does unless this ring is a hole.
    const bool isHole = Outlines::SignedArea(outline) < 0;
    const std::vector<std::uint32_t> triangles = Outlines::Triangulate(outline);

    const auto addCap = [&](MeshData& half, Vec3 normal, bool reversed) {
        const auto first = static_cast<std::uint32_t>(half.vertices.size());
        for (int i = 0; i < Count(ring); ++i) half.vertices.push_back({ring[i], normal, outline[i]});
        for (int i = 0; i < Count(triangles); ++i)
            half.indices.push_back(first + triangles[reversed ? Count(triangles) - 1 - i : i]);
    };
    addCap(halves.ahead, -plane.normal, isHole);
    addCap(halves.behind, plane.normal, !isHole);
}

}  // namespace

MeshHalves CutMesh(const MeshData& mesh, const Plane& plane) {
    MeshHalves halves;
    const auto beginPart = [&] {
        for (MeshData* half : {&halves.behind, &halves.ahead})
            half->partStarts.push_back(static_cast<std::uint32_t>(half->indices.size()));
    };

    std::vector<Edge> rim;
    for (std::uint32_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (auto parts = std::ranges::count(mesh.partStarts, i); parts > 0; --parts) beginPart();
        const auto corner = [&](std::uint32_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        Split({corner(0), corner(1), corner(2)}, plane, halves, rim);
    }
    beginPart();
    while (!rim.empty()) AddCaps(TakeRing(rim), plane, halves);
    return halves;
}

}  // namespace Tarvo
