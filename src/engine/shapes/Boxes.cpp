/*
 * Builds boxes and flat grids as sheets of vertices. RoundedBox lays one sheet over each of the
 * six faces, with rows and columns placed by StopsAcross, and pushes each vertex out from a
 * smaller core along its normal. A plain box is the case with radius 0.
 */
#include "engine/shapes/Shapes.h"
#include "engine/shapes/Surface.h"

namespace Tarvo::Shapes {
namespace {

struct Face {
    Vec3 normal, up;
};
constexpr Face kFaces[] = {{kBack, kUp}, {kForward, kUp}, {kLeft, kUp}, {kRight, kUp}, {kUp, kForward}, {kDown, kBack}};

/// A line across a face: the end of the box's core that it belongs to, and how far its normal leans that way.
struct Stop {
    float side, lean;
};

/// Each face takes half of the rounding of its edges, in `steps` strips.
std::vector<Stop> StopsAcross(int steps) {
    // The test for 0 also avoids dividing 0 by 0 when there are no steps. The last lean is 1, or
    // 45 degrees, where the neighbouring face takes over.
    const auto lean = [steps](int i) { return i == 0 ? 0 : std::tan(Radians(45.0f * i / steps)); };
    std::vector<Stop> stops;
    for (int i = steps; i >= 0; --i) stops.push_back({-1, -lean(i)});
    for (int i = 0; i <= steps; ++i) stops.push_back({1, lean(i)});
    return stops;
}

}  // namespace

MeshData Box(Vec3 size) {
    return RoundedBox(size, 0);
}

MeshData RoundedBox(Vec3 size, float radius, int sides) {
    // At most half the shortest side, so the core never gets a negative size: a 2 by 4 by 6 box
    // allows 1.
    radius = Clamp(radius, 0, std::min({size.x, size.y, size.z}) / 2);
    const Vec3 core = size * 0.5f - radius;
    const std::vector<Stop> stops = StopsAcross(radius > 0 ? std::max(sides / (kHigh / 2), 1) : 0);
    MeshData mesh;
    for (const Face& face : kFaces) {
        const Vec3 right = Cross(face.normal, face.up);
        AddSheet(mesh, Count(stops) - 1, Count(stops) - 1, [&](int column, int row) -> Vertex {
            const Stop x = stops[column], y = stops[row];
            const Vec3 normal = Normalized(face.normal + right * x.lean + face.up * y.lean);
            // The bracket picks a corner of the core by signs. With height 2 and radius 0.5, the
            // flat top lies at 0.5 + 0.5 = 1.
            const Vec3 position = (face.normal + right * x.side + face.up * y.side) * core + normal * radius;
            const auto share = [&](Vec3 axis) {
                const float half = std::abs(Dot(size, axis)) / 2;
                // Texture coordinates follow the position, so narrow rounding strips get a narrow
                // share: on a side of 4, position 1 maps to 0.75.
                return InverseLerp(-half, half, Dot(position, axis));
            };
            return {position, normal, {share(right), share(face.up)}};
        });
    }
    return mesh;
}

MeshData Quad(Vec2 size) {
    return Polygon(Outlines::Rectangle(size));
}

MeshData Grid(Vec2 size, int columns, int rows) {
    MeshData mesh;
    AddSheet(mesh, columns, rows, [&](int column, int row) -> Vertex {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows), at = (uv - 0.5f) * size;
        return {{at.x, 0, at.y}, kUp, uv};
    });
    return mesh;
}

}  // namespace Tarvo::Shapes
