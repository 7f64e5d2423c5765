#pragma once

#include "engine/render/MeshData.h"
#include "engine/shapes/Outline.h"

/// White meshes with normals and uvs. Unless told otherwise they are centred on the origin, with y as their axis.
/// `sides` is the number of edges round a full circle.
namespace Tarvo::Shapes {

inline constexpr int kLow = 10;     ///< A sphere of 80 triangles: eyes, berries, anything far off or by the hundred.
inline constexpr int kMedium = 16;  ///< 224 triangles.
inline constexpr int kHigh = 28;    ///< 728 triangles: what fills the screen.

/// Each face of a box shows the whole texture.
MeshData Box(Vec3 size = kOne);
/// 108 triangles; 300 from kHigh.
MeshData RoundedBox(Vec3 size = kOne, float radius = 0.1f, int sides = kMedium);

MeshData Sphere(float radius = 0.5f, int sides = kMedium);
MeshData Ellipsoid(Vec3 radii, int sides = kMedium);
/// The upper half of a sphere, closed below.
MeshData Dome(float radius, int sides = kMedium);
/// The height includes the round ends.
MeshData Capsule(float radius, float height, int sides = kMedium);
/// `round` is how far from a rim its rounding begins.
MeshData Cylinder(float radius, float height, float round = 0, int sides = kMedium);
MeshData Cone(float bottomRadius, float topRadius, float height, float round = 0, int sides = kMedium);
/// Lies flat; `radius` reaches the middle of the tube. An arc runs from +x toward +z and has round ends.
MeshData Torus(float radius, float tubeRadius, float arcDegrees = 360, int sides = kHigh);

/// Spins a line of (radius, y) points about y. It runs up the outside: from the bottom's centre to the top's for a
/// solid, and on down the inside for a cup. Bends of more than 50 degrees stay sharp.
MeshData Lathe(const std::vector<Vec2>& profile, int sides = kMedium);
/// An outline in x and y, given depth along z. The bevel is cut from its edges, so the size stays.
MeshData Extrude(const Outline& outline, float depth, float bevel = 0);
/// A hose with round ends. The radii are spread evenly over the points: one is constant, two taper.
MeshData Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, int sides = kLow);
/// A smooth curve through the points, with `steps` edges from each to the next.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps = 4);

/// One-sided and upright, facing a camera that looks along z.
MeshData Quad(Vec2 size = {1, 1});
MeshData Polygon(const Outline& outline);

/// One-sided and flat, facing up.
MeshData Disc(float radius, int sides = kHigh);
MeshData Ring(float innerRadius, float outerRadius, int sides = kHigh);
MeshData Grid(Vec2 size, int columns = 1, int rows = 1);

}  // namespace Tarvo::Shapes
