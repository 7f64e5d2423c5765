#pragma once

#include <array>

#include "engine/render/MeshData.h"

namespace Tarvo {

/// How a jelly wobbles.
struct ShellOptions {
    float stiffness = 1300;  ///< The pull on a particle toward its goal, in 1/s².
    float pliancy = 0.72f;   ///< Below 1. How far the goal follows a squash of the whole: more swings slower and wider.
    float damping = 4.5f;    ///< Per second.
};

/// Particles on a sphere of radius 1 that spring back to it by shape matching: each is pulled toward its place on the
/// ellipsoid of the same volume that fits them all best. A dent heals at once, while a squash swings on.
class Shell {
public:
    static constexpr int kParticles = 26;
    using Points = std::array<Vec3, kParticles>;

    explicit Shell(const ShellOptions& options = {}) : options_(options) {}

    /// Toward the faces, edges and corners of a cube.
    static const Points& Rest();
    /// Ties the vertices of a mesh round the unit sphere to the nearest particles.
    static void Skin(MeshData& mesh);

    void Advance(float seconds);
    /// Fits the shell against a wall that is `room` from its centre. The unit normal points away from the wall.
    void Press(Vec3 normal, float room);
    /// Sets it flattening along a unit axis and bulging across it, at `speed` radii per second.
    void Squash(Vec3 axis, float speed);
    /// Drives in the particles on the side that a unit direction points to.
    void Dent(Vec3 side, float speed);

    const Points& Positions() const { return positions_; }
    /// The linear map that comes closest to taking the rest positions to the present ones.
    glm::mat3 Stretch() const;

private:
    void Step(float seconds);

    ShellOptions options_;
    Points positions_ = Rest();
    Points velocities_{};
};

}  // namespace Tarvo
