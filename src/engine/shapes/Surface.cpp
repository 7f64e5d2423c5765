/*
 * Builds triangle meshes from grids of vertices and from shaded lines. A caller can run a line
 * through ShadeProfile and let AddSheet span a grid over the points that come back. AddSheet
 * appends to the mesh it is given, so several sheets can share one. Faceted takes a finished mesh
 * and gives up its shared vertices for flat faces.
 */
#include "engine/shapes/Surface.h"

namespace Tarvo::Shapes {
namespace {

constexpr float kCreaseDegrees = 50;
constexpr float kSamePlace = 1e-6f;

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto apart = [&](std::uint32_t i, std::uint32_t j) {
        return Distance(mesh.vertices[i].position, mesh.vertices[j].position) > kSamePlace;
    };
    // Compares positions and not indices, since at a pole a whole row of distinct vertices lies on
    // one spot.
    if (apart(a, b) && apart(b, c) && apart(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

Vec2 RightOf(Vec2 direction) {
    return Normalized(Vec2(direction.y, -direction.x));
}

}  // namespace

void AddSheet(MeshData& mesh, int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    if (columns < 1 || rows < 1) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each row holds columns + 1 vertices. With 2 columns and first at 0, the cell at row
            // 1, column 0 has low 3 and high 6, which gives the triangles 3, 6, 7 and 3, 7, 4.
            const std::uint32_t low = first + row * (columns + 1) + column, high = low + columns + 1;
            AddTriangle(mesh, low, high, high + 1);
            AddTriangle(mesh, low, high + 1, low + 1);
        }
    }
}

std::vector<ProfilePoint> ShadeProfile(const std::vector<Vec2>& points, bool closed) {
    const int count = Count(points);
    if (count < 2) return {};
    const auto pointAt = [&](int i) { return points[closed ? WrapIndex(i, count) : std::clamp(i, 0, count - 1)]; };
    const int last = closed ? count : count - 1;

    std::vector<ProfilePoint> shaded;
    float travelled = 0;
    for (int i = 0; i <= last; ++i) {
        const Vec2 at = pointAt(i), in = at - pointAt(i - 1), out = pointAt(i + 1) - at;
        if (i > 0) travelled += Length(in);
        const auto add = [&](Vec2 direction) { shaded.push_back({at, RightOf(direction), travelled, i % count}); };
        // At the ends of an open line the clamped neighbour is the point itself, so one edge has
        // no length. The test then reads 0 >= 0, and the other edge alone sets the normal.
        if (Dot(in, out) >= CosDeg(kCreaseDegrees) * Length(in) * Length(out)) {
            // The longer edge weighs more, which keeps a wide face flat beside a narrow bevel.
            add(in + out);
            continue;
        }
        // When a closed line starts on a sharp corner, its first pass adds only the outgoing side
        // and its last pass only the incoming one, so the seam is not doubled.
        if (i > 0) add(in);
        if (i < last) add(out);
    }
    for (ProfilePoint& point : shaded) point.along = InverseLerp(0, travelled, point.along);
    return shaded;
}

MeshData Faceted(const MeshData& mesh) {
    MeshData faceted;
    for (const std::uint32_t index : mesh.indices) {
        // The count is taken before the push, so it is the index of the vertex added next.
        faceted.indices.push_back(Count(faceted.vertices));
        faceted.vertices.push_back(mesh.vertices[index]);
    }
    faceted.RecalculateNormals();
    return faceted;
}

}  // namespace Tarvo::Shapes
