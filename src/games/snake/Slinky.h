#pragma once

#include "engine/physics/Physics.h"
#include "gameplay/paths/Spindra.h"

namespace SnakeGame {

using namespace Tarvo;

/// A toy spring that hops about at random. Its first ring runs along an arc and the others lag behind. The object
/// stays where it is, and needs a Spindra to hold the arc.
class Slinky final : public Component {
public:
    Ref<Object> prefab;  ///< One ring, with z as its axis.
    int count = 1;
    float gap = 0.1f;        ///< Between the rings as they are made.
    float speed = 5;         ///< Of the first ring.
    float lerpValue = 0.3f;  ///< The share by which a ring closes on the one ahead in each frame.
    Physics::Layers groudLayer = 0;

    std::vector<Ref<Object>> rings;
    std::vector<float> dists;  ///< Of each ring along the arc.
    /// Relative to the object. Once a hop is planned, both are where it ends.
    Vec3 currentPoint = kZero, nextPoint = kZero;

    /// Plans the next hop.
    void Move();

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 PickLanding() const;
    void PlaceRing(int index, EndOfPathInstruction end) const;

    Ref<Spindra> spindra_;
};

}  // namespace SnakeGame
