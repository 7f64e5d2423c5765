/*
 * Draws a beam from shared unit meshes, scaled and placed anew at each call. A solid rod and a
 * flat band span the two ends, and each end gets a ball and a soft dot. The ends are brought into
 * world space first, so the widths ignore the object's scale.
 */
#include "engine/effects/Beam.h"

#include "engine/core/Time.h"
#include "engine/effects/Effect.h"
#include "engine/render/DrawList.h"
#include "engine/shapes/Shapes.h"

namespace Tarvo {
namespace {

constexpr float kShimmer = 0.08f, kShimmerRadiansPerSecond = 45;

/// A quad that shows the middle row of its texture all the way up.
MeshData Band() {
    MeshData band = Shapes::Quad();
    for (Vertex& vertex : band.vertices) vertex.uv.y = 0.5f;
    return band;
}

}  // namespace

void Beam::Draw(DrawList& list) {
    static const MeshPtr rod = MakeMesh(Shapes::Cylinder(0.5f, 1, 0, Shapes::kLow));
    static const MeshPtr ball = MakeMesh(Shapes::Sphere(0.5f, Shapes::kLow));
    static const MeshPtr band = MakeMesh(Band()), quad = MakeMesh(Shapes::Quad());

    const Mat4 space = options.local ? Owner().DrawMatrix() : Mat4(1);
    const Vec3 start = TransformPoint(space, from), end = TransformPoint(space, to), middle = (start + end) / 2.0f;
    const Vec3 along = Normalized(end - start);
    if (along == kZero) return;

    const float length = Distance(start, end), coreWidth = options.width * options.core;
    // At a width of 0.3 the glow swings between 0.276 and 0.324; the core keeps its width.
    const float width = options.width * (1 + kShimmer * std::sin(Time::Now() * kShimmerRadiansPerSecond));
    const Vec3 away = Normalized(ProjectOnPlane(middle - list.Eye().position, along));
    // The band turns about the beam until it faces the eye. Seen exactly end on there is no such
    // direction, and any perpendicular will do.
    const Quat facing = LookRotation(away == kZero ? Perpendicular(along) : away, along);
    // Blended rather than added: added light vanishes against a pale world.
    const Material glow{.color = options.color, .glow = 1, .blend = Blend::Alpha, .texture = SoftDot()};
    const Material core{.color = options.color, .glow = 1.85f, .castsShadow = false};

    list.Add(rod, core, PoseMatrix(middle, facing, {coreWidth, length, coreWidth}));
    list.Add(band, glow, PoseMatrix(middle, facing, {width, length, 1}));
    for (const Vec3& tip : {start, end}) {
        list.Add(ball, core, PoseMatrix(tip, facing, Vec3(coreWidth * options.flare)));
        // These face as the camera does, not along the beam, so a glow remains when the band is
        // edge on.
        list.Add(quad, glow, PoseMatrix(tip, list.Eye().rotation, Vec3(width * options.flare)));
    }
}

}  // namespace Tarvo
