/*
 * Turns outlines and paths into meshes. Extrude closes a wall from AddSheet with two copies of a
 * Polygon, and Tube lays one sheet over a row of hoops, whose rounded caps are hoops as well. Both
 * describe their surface as rows of rings and leave the triangles to AddSheet, so the order of the
 * rings decides which way the surface faces. Curve only makes points, which can serve as the path
 * of a Tube.
 */
#include "engine/shapes/Shapes.h"
#include "engine/shapes/Surface.h"

namespace Tarvo::Shapes {
namespace {

/// One ring of a tube.
struct Hoop {
    Vec3 center;
    Quat frame;  ///< Its forward runs along the tube.
    float radius;
    float leanDegrees;  ///< Of the normals, toward forward.
    float along;
};

/// Each frame is the one before it turned the shortest way, so the tube never twists.
std::vector<Hoop> HoopsAlong(const std::vector<Vec3>& points, const std::vector<float>& radii) {
    const int last = Count(points) - 1;
    std::vector<Hoop> hoops;
    Quat frame = kNoRotation;
    for (int i = 0; i <= last; ++i) {
        const Vec3 in = points[i] - points[std::max(i - 1, 0)], out = points[std::min(i + 1, last)] - points[i];
        // Adding unit directions aims the hoop halfway between its two segments, whatever their
        // lengths. Turning the previous frame, and not a fresh one, carries its roll along.
        frame = RotationBetween(frame * kForward, Normalized(in) + Normalized(out)) * frame;
        const float along = InverseLerp(0, last, i);
        hoops.push_back({points[i], frame, Sample(radii, along), 0, along});
    }
    return hoops;
}

Hoop CapHoop(Hoop end, float degrees) {
    end.center += end.frame * kForward * (end.radius * SinDeg(degrees));
    // A computed cosine of 90 degrees may miss zero by a little. An exact 0 puts the whole ring on
    // one point, so AddTriangle drops the collapsed triangles at the tip.
    end.radius *= std::abs(degrees) == 90 ? 0 : CosDeg(degrees);
    end.leanDegrees = degrees;
    return end;
}

}  // namespace

MeshData Polygon(const Outline& outline) {
    Bounds bounds;
    for (const Vec2& point : outline) bounds.Include(Vec3(point, 0));
    MeshData mesh;
    for (const Vec2& point : outline) {
        const Vec2 uv{InverseLerp(bounds.min.x, bounds.max.x, point.x),
                      InverseLerp(bounds.min.y, bounds.max.y, point.y)};
        mesh.vertices.push_back({Vec3(point, 0), kBack, uv});
    }
    mesh.indices = Outlines::Triangulate(outline);
    return mesh;
}

MeshData Extrude(const Outline& outline, float depth, float bevel) {
    Outline edge = outline;
    // ShadeProfile points normals to the right of travel, which is outward for only one winding,
    // so an outline of the other winding is walked backwards.
    if (Outlines::SignedArea(edge) < 0) std::ranges::reverse(edge);
    const float half = depth / 2;
    // The two bevels share the depth: with a depth of 1, a bevel of 0.8 becomes 0.5 and they meet
    // in the middle.
    bevel = Clamp(bevel, 0, half);
    const Outline face = Outlines::Inset(edge, bevel);

    MeshData mesh;
    const MeshData cap = Polygon(face);
    mesh.Append(cap, PoseMatrix(kBack * half));
    mesh.Append(cap, PoseMatrix(kForward * half, kNoRotation, {1, 1, -1}));

    // Latitudes of the wall's rings, from the +z face to the -z face.
    const std::vector<float> rings = bevel > 0 ? std::vector<float>{90, 45, 0, 0, -45, -90} : std::vector<float>{0, 0};
    const std::vector<ProfilePoint> wall = ShadeProfile(edge, true);
    AddSheet(mesh, Count(wall) - 1, Count(rings) - 1, [&](int column, int row) -> Vertex {
        const ProfilePoint& point = wall[column];
        const float out = CosDeg(rings[row]), forward = SinDeg(rings[row]);
        // The first half of the rings belongs to the +z side. With half 1 and bevel 0.2, the six
        // rings lie at z 1, 0.94, 0.8, -0.8, -0.94 and -1.
        const float z = (row < Count(rings) / 2 ? 1 : -1) * (half - bevel) + forward * bevel;
        // Pairs the inset face with the full edge by index, so Inset must keep the number and
        // order of the points. At latitude 90 the ring lies on the face, at 0 on the edge.
        return {Vec3(Lerp(face[point.source], point.position, out), z),
                Vec3(point.normal * out, forward),
                {point.along, InverseLerp(half, -half, z)}};
    });
    return mesh;
}

MeshData Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, int sides) {
    if (points.empty() || radii.empty()) return {};
    sides = std::max(sides, 3);
    std::vector<Hoop> hoops = HoopsAlong(points, radii);
    // Copies, because the insertions below move the hoops and change which are first and last.
    const Hoop first = hoops.front(), last = hoops.back();
    const int capSteps = std::max(sides / 4, 1);
    for (int i = 1; i <= capSteps; ++i) {
        // Each step goes in front of the one before, so the angles rise from -90 along the list.
        // With 8 sides there are 2 steps, at 45 and 90 degrees.
        hoops.insert(hoops.begin(), CapHoop(first, -90.0f * i / capSteps));
        hoops.push_back(CapHoop(last, 90.0f * i / capSteps));
    }

    MeshData mesh;
    AddSheet(mesh, sides, Count(hoops) - 1, [&](int column, int row) -> Vertex {
        const Hoop& hoop = hoops[row];
        // The remainder puts the last column exactly on the first, so the seam closes without a
        // gap, while its u still reaches 1.
        const float degrees = 360.0f * (column % sides) / sides;
        const Vec3 out{SinDeg(degrees), CosDeg(degrees), 0};
        return {hoop.center + hoop.frame * out * hoop.radius,
                hoop.frame * (out * CosDeg(hoop.leanDegrees) + kForward * SinDeg(hoop.leanDegrees)),
                {static_cast<float>(column) / sides, hoop.along}};
    });
    return mesh;
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps) {
    const int last = Count(points) - 1;
    if (last < 2) return points;
    const auto tangent = [&](int i) {
        // An inner point takes the slope between its neighbours, divided by 2; an end point has
        // one neighbour and divides by 1.
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        return (points[after] - points[before]) / static_cast<float>(after - before);
    };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // With the SmoothStep blend this makes a cubic Hermite curve. It is zero at both ends
            // of a segment, so the curve passes through the given points; halfway it is an eighth
            // of the difference of the tangents.
            const Vec3 bulge = (tangent(i) * (1 - t) - tangent(i + 1) * t) * (t * (1 - t));
            curve.push_back(Lerp(points[i], points[i + 1], SmoothStep(t)) + bulge);
        }
    }
    // Each segment leaves out its own end, so the final point is added here: 4 points at 8 steps
    // give 3 * 8 + 1 = 25.
    curve.push_back(points.back());
    return curve;
}

}  // namespace Tarvo::Shapes
