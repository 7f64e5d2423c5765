#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Tarvo {

/// A number that each particle draws for itself: `2`, or `{1, 3}`.
struct Between {
    constexpr Between(float exactly = 0) : low(exactly), high(exactly) {}
    constexpr Between(float from, float to) : low(from), high(to) {}

    float low, high;
};

enum class ParticleSpace {
    World,  ///< Particles stay behind when the emitter moves.
    Local,  ///< They move and turn with it.
    View,   ///< They hang in front of the camera, wherever the emitter is. y runs from -1 to 1 up the view.
};

enum class Facing {
    Camera,   ///< The mesh's -z side looks at the camera, and spin is about that line.
    Tumble,   ///< Any way round, spinning about an axis of its own.
    Emitter,  ///< Turned as the emitter was, spinning about its y.
};

enum class WhenDone { Stay, Deactivate, Destroy };

/// Name the fields in this order. Times are seconds and angles degrees.
struct ParticleOptions {
    // ---- When
    int burst = 0;       ///< At the start, and of every loop.
    float rate = 0;      ///< Per second, for the duration.
    float duration = 1;  ///< Of the stream, or of one loop.
    bool looping = false;
    bool playOnEnable = false;

    // ---- From where, in the emitter's axes
    Vec3 offset;
    Vec3 box;          ///< Particles start anywhere in a box of this size,
    float radius = 0;  ///< and this far out along their way.
    Vec3 direction = kUp;
    Between spread{0, 180};  ///< Away from the direction: {0, 20} is a jet, 90 a ring.

    // ---- Flight
    Between speed = 1;
    Between lifetime = 1;
    Vec3 gravity;                ///< An acceleration, in the particles' space.
    float drag = 0;              ///< Per second. Falling levels off at gravity / drag.
    float flutter = 0;           ///< The speed of swaying sideways.
    Between spin;                ///< Per second, either way round.
    std::optional<float> floor;  ///< Particles bounce at this height above the place where the emitter was.
    float bounce = 0.4f;         ///< The share of its speed that a particle keeps.

    // ---- Look
    Between size = 0.2f;
    std::vector<float> sizeOverLife;  ///< Factors, spread evenly over the life.
    float stretch = 0;                ///< Points the mesh's y along the flight, longer by this many seconds of it.
    std::vector<Color> colors;        ///< Each particle picks one.
    Gradient colorOverLife;           ///< Multiplies it. Alpha shows only in a blended material.
    MeshPtr mesh;                     ///< One unit across. Without one, a particle is a glowing soft dot.
    Facing facing = Facing::Camera;
    Material material;

    float scale = 1;  ///< Of every length and speed. The object's own scale is ignored.
    ParticleSpace space = ParticleSpace::World;
    bool realTime = false;
    WhenDone whenDone = WhenDone::Stay;  ///< What becomes of the object once it and the emitters below it are done.
};

}  // namespace Tarvo
