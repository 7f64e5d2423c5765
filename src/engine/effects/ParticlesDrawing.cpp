/*
 * Turns the live particles into one batch of mesh copies. Draw picks the space, Pose places each
 * particle within it, and the copies go to the draw list with a common material and bounds. World
 * particles are stored in world coordinates and skip the space matrix. For the others the camera's
 * rotation must first be expressed in their space, because that matrix turns them again.
 */
#include "engine/effects/Particles.h"
#include "engine/shapes/Shapes.h"

namespace Tarvo {
namespace {

/// How far beyond the camera's near plane the particles of the view hang.
constexpr float kViewDepth = 0.5f;

// Both x and y are scaled by half the view's height at this depth, so y = 1 is the top edge and
// shapes keep their proportions.
Mat4 ViewSpace(const View& eye) {
    const float depth = eye.nearClip + kViewDepth, halfHeight = eye.HalfSizeAt(depth).y;
    // A wide orthographic view would otherwise push them through the near plane.
    return PoseMatrix(eye.PointAt({0, 0}, depth), eye.rotation,
                      {halfHeight, halfHeight, std::min(halfHeight, kViewDepth)});
}

Material SoftDotLook(Material material) {
    // The dot fades out through alpha, which an opaque material would not show.
    if (material.blend == Blend::Opaque) material.blend = Blend::Alpha;
    if (!material.texture) material.texture = SoftDot();
    material.glow = std::max(material.glow, 1.0f);
    return material;
}

}  // namespace

void Particles::Draw(DrawList& list) {
    if (run_.particles.empty()) return;
    static const MeshPtr quad = MakeMesh(Shapes::Quad());
    const Mat4 space = SpaceMatrix(list.Eye());
    Quat camera = list.Eye().rotation;
    // Undoes the emitter's turn in advance; without it, particles would turn away from the camera
    // along with the emitter.
    if (options.space == ParticleSpace::Local) camera = Inverse(Owner().DrawRotation()) * camera;
    // The view's space already has the camera's rotation.
    if (options.space == ParticleSpace::View) camera = kNoRotation;

    Bounds bounds;
    run_.copies.clear();
    for (const Particle& particle : run_.particles) {
        const Mat4 pose = Pose(particle, camera);
        const Mat4 matrix = options.space == ParticleSpace::World ? pose : space * pose;
        run_.copies.push_back({matrix, particle.color * options.colorOverLife.At(particle.age / particle.lifetime)});
        // Column 1 is the particle's y axis, the one that stretch lengthens, so its length covers
        // long streaks.
        bounds.Include(Bounds::Around(Vec3(matrix[3]), Vec3(2 * Length(Vec3(matrix[1])))));
    }

    Material material = options.mesh ? options.material : SoftDotLook(options.material);
    if (options.space == ParticleSpace::View) material.castsShadow = material.fogged = false;
    list.AddCopies(options.mesh ? options.mesh : quad, material, run_.copies, bounds);
}

Mat4 Particles::SpaceMatrix(const View& eye) const {
    if (options.space == ParticleSpace::View) return ViewSpace(eye);
    return PoseMatrix(Owner().DrawPosition(), Owner().DrawRotation());
}

Mat4 Particles::Pose(const Particle& particle, Quat camera) const {
    Vec3 size{particle.size};
    Quat rotation = options.facing == Facing::Camera ? camera : particle.rotation;
    if (options.stretch > 0) {
        // A mesh facing the camera can only turn within the view plane, so the part of the flight
        // towards or away from the camera is left out, and adds no length either.
        const Vec3 flight =
            options.facing == Facing::Camera ? ProjectOnPlane(particle.velocity, camera * kForward) : particle.velocity;
        const Vec3 own = Inverse(rotation) * flight;
        // The angle from the mesh's y to the flight: one to the right, (1, 0), gives -90 degrees.
        rotation *= options.facing == Facing::Camera ? AngleAxis(Degrees(std::atan2(-own.x, own.y)), kForward)
                                                     : RotationBetween(kUp, own);
        // At a speed of 5, a stretch of 0.1 adds 0.5 to the length.
        size.y += Length(flight) * options.stretch;
    } else if (particle.turned != 0) {
        rotation *= AngleAxis(particle.turned, particle.spinAxis);
    }
    if (!options.sizeOverLife.empty()) size *= Sample(options.sizeOverLife, particle.age / particle.lifetime);
    return PoseMatrix(particle.position, rotation, size);
}

}  // namespace Tarvo
