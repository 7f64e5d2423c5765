#pragma once

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/detour/WalkMesh.h"

namespace Tarvo::Detail {

/// One agent's move through one frame.
struct Stride {
    Spot spot;
    Vec3 velocity, wanted;
    float acceleration = 0, radius = 0, height = 0;
    bool swerves = true, pushable = true;
};

/// Keeps agents out of each other's way. It is told everything anew each frame, so no agent owns anything in it.
class Crowd {
public:
    explicit Crowd(WalkMeshPtr mesh) : mesh_(std::move(mesh)) {}

    /// Updates each stride's velocity and point.
    void Advance(std::span<Stride> strides, float seconds);

private:
    void Reserve(int count, float largestRadius);
    void Enter(int slot, const Stride& stride);

    WalkMeshPtr mesh_;
    dtCrowd crowd_;
    int capacity_ = 0;
    float largestRadius_ = 0;
};

}  // namespace Tarvo::Detail
