/*
 * Builds round meshes by spinning a profile, a line of points with normals in radius and y, about
 * the y axis. Solids lay out their profile from the bottom up the outside, with AddArc for round
 * stretches and AddRim where a side meets a cap, and Spin turns it into a sheet of vertices. Order
 * matters, because the direction of travel decides which way the surface faces. Ellipsoid and Ring
 * reshape or retexture a finished mesh, and a Torus that is not a full circle becomes a Tube.
 */
#include "engine/shapes/Shapes.h"
#include "engine/shapes/Surface.h"

namespace Tarvo::Shapes {
namespace {

using Profile = std::vector<ProfilePoint>;

MeshData Spin(const Profile& profile, int sides) {
    sides = std::max(sides, 3);
    MeshData mesh;
    // A column equal to `sides` wraps to exactly the angle of column 0, so the seam closes without
    // a gap, while its u goes on to 1 instead of falling back to 0.
    AddSheet(mesh, sides, Count(profile) - 1, [&](int column, int row) -> Vertex {
        // The seam is at +z, away from a camera that looks along z.
        const float degrees = 360.0f * (column % sides) / sides;
        const Vec3 out{-SinDeg(degrees), 0, CosDeg(degrees)};
        const ProfilePoint& point = profile[row];
        return {out * point.position.x + kUp * point.position.y,
                out * point.normal.x + kUp * point.normal.y,
                {static_cast<float>(column) / sides, point.along}};
    });
    return mesh;
}

/// Angles are latitudes: -90 is straight down.
void AddArc(Profile& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    steps = std::max(steps, 2);
    for (int i = 0; i <= steps; ++i) {
        const float degrees = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps);
        // The cosine is set to exactly 0 at the poles, so that the ends of a sphere's profile lie
        // on the axis.
        const Vec2 normal{std::abs(degrees) == 90 ? 0 : CosDeg(degrees), SinDeg(degrees)};
        profile.push_back({center + normal * radius, normal, InverseLerp(-90, 90, degrees)});
    }
}

/// One strip whose normals are those of the faces on either side reads as a round rim.
void AddRim(Profile& profile, Vec2 before, Vec2 corner, Vec2 after, float round, bool curved) {
    // Steps back from the corner by `round`, but by no more than half the edge, so the rims at
    // both ends of a short side cannot pass each other. The normal is the direction turned
    // clockwise; `side` is -1 for the incoming edge because its direction points against the
    // travel.
    const auto end = [&](Vec2 toward, float side) -> ProfilePoint {
        const Vec2 direction = Normalized(toward - corner);
        return {corner + direction * std::min(round, Distance(toward, corner) / 2),
                Vec2(direction.y, -direction.x) * side};
    };
    const ProfilePoint in = end(before, -1), out = end(after, 1);
    profile.push_back(in);
    if (curved && round > 0) {
        // The middle of a quadratic curve that has the corner as its control point. `along` is
        // left for the caller to fill in.
        profile.push_back({(in.position + out.position + 2.0f * corner) / 4.0f, Normalized(in.normal + out.normal)});
    }
    profile.push_back(out);
}

}  // namespace

MeshData Sphere(float radius, int sides) {
    Profile profile;
    AddArc(profile, {}, radius, -90, 90, sides / 2);
    return Spin(profile, sides);
}

MeshData Ellipsoid(Vec3 radii, int sides) {
    MeshData mesh = Sphere(1, sides);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position *= radii;
        // Normals are divided where positions are multiplied, which keeps them perpendicular to
        // the stretched surface. No radius may be zero.
        vertex.normal = Normalized(vertex.normal / radii);
    }
    return mesh;
}

MeshData Dome(float radius, int sides) {
    // The flat base ends where the arc begins, at the same point but with a normal facing down, so
    // the edge stays sharp.
    Profile profile{{{0, 0}, {0, -1}, 0}, {{radius, 0}, {0, -1}, 0.5f}};
    AddArc(profile, {}, radius, 0, 90, sides / 4);
    return Spin(profile, sides);
}

MeshData Capsule(float radius, float height, int sides) {
    // A height below the diameter gives a plain sphere: radius 1 and height 1 make `half` 1, and
    // both arcs get the same centre.
    const float half = std::max(height / 2, radius);
    Profile profile;
    AddArc(profile, {0, radius - half}, radius, -90, 0, sides / 4);
    AddArc(profile, {0, half - radius}, radius, 0, 90, sides / 4);
    // Both arcs have `along` 0.5 where they meet the straight side, which would leave it no share
    // of the texture. By height, radius 1 and height 4 give the side 0.25 to 0.75.
    for (ProfilePoint& point : profile) point.along = InverseLerp(-half, half, point.position.y);
    return Spin(profile, sides);
}

MeshData Cylinder(float radius, float height, float round, int sides) {
    return Cone(radius, radius, height, round, sides);
}

MeshData Cone(float bottomRadius, float topRadius, float height, float round, int sides) {
    const float half = height / 2;
    const Vec2 low{bottomRadius, -half}, high{topRadius, half};
    // The side's direction turned outward: radii 1 and 0 with height 1 give (1, 1) before
    // normalizing, which faces out and up.
    const Vec2 slope = Normalized(Vec2(height, bottomRadius - topRadius));
    const bool curved = sides >= kMedium;
    Profile profile;
    // A radius of 0 makes a tip: one point with the side's normal, and neither cap nor rim.
    if (bottomRadius > 0) {
        profile.push_back({{0, -half}, {0, -1}});
        AddRim(profile, {0, -half}, low, high, round, curved);
    } else {
        profile.push_back({low, slope});
    }
    if (topRadius > 0) {
        AddRim(profile, low, high, {0, half}, round, curved);
        profile.push_back({{0, half}, {0, 1}});
    } else {
        profile.push_back({high, slope});
    }
    for (ProfilePoint& point : profile) point.along = InverseLerp(-half, half, point.position.y);
    return Spin(profile, sides);
}

MeshData Torus(float radius, float tubeRadius, float arcDegrees, int sides) {
    const int tubeSides = std::max(sides / 3, 6);
    if (arcDegrees >= 360) {
        Profile profile;
        AddArc(profile, {radius, 0}, tubeRadius, -180, 180, tubeSides);
        // AddArc measures `along` by latitude, which does not suit a full turn, so it is spread
        // evenly round the tube here. `tubeSides` is at least 6, so AddArc has added exactly the
        // `tubeSides` + 1 points visited.
        for (int i = 0; i <= tubeSides; ++i) profile[i].along = static_cast<float>(i) / tubeSides;
        return Spin(profile, sides);
    }
    // The arc gets its share of the full circle's edges: 28 sides over 90 degrees make 7 steps.
    const int steps = std::max(CeilToInt(sides * arcDegrees / 360), 2);
    std::vector<Vec3> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(Vec3(CosDeg(arcDegrees * i / steps), 0, SinDeg(arcDegrees * i / steps)) * radius);
    }
    return Tube(points, {tubeRadius}, tubeSides);
}

MeshData Lathe(const std::vector<Vec2>& profile, int sides) {
    Profile shaded = ShadeProfile(profile, false);
    for (ProfilePoint& point : shaded) {
        // Where the line ends on the axis with a normal within 30 degrees of vertical, the normal
        // is made fully vertical, so all copies round the pole agree. Sharper tips keep their
        // slope.
        const bool bluntPole = point.position.x == 0 && std::abs(point.normal.y) > CosDeg(30);
        if (bluntPole) point.normal = {0, Sign(point.normal.y)};
    }
    return Spin(shaded, sides);
}

MeshData Disc(float radius, int sides) {
    return Ring(0, radius, sides);
}

MeshData Ring(float innerRadius, float outerRadius, int sides) {
    // The line runs from the outer edge inward, which makes the surface face up.
    MeshData mesh = Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides);
    for (Vertex& vertex : mesh.vertices) {
        // Lays the texture flat over the outer circle: x from -outerRadius to outerRadius becomes
        // u from 0 to 1, and a hole leaves out the middle of the image.
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * outerRadius) + 0.5f;
    }
    return mesh;
}

}  // namespace Tarvo::Shapes
