#pragma once

#include "engine/physics/Colliders.h"

namespace FruitBladeSample {
using namespace Tarvo;

/// Rides on whatever is under the held pointer, and is sharp only while it moves fast. Its object has a kinematic Body
/// and a sphere collider.
class Blade final : public Component {
public:
    Ref<Object> bladeTrail;  ///< A template.
    /// Compared with the distance moved in a frame times that frame's length.
    float minCuttingVelocity = 0.001f;
    bool isCutting = false;

    void OnStart() override { sphereCollider_ = Owner().Get<SphereCollider>(); }
    void OnFrame() override;

private:
    void StartCutting();
    void UpdateCut();
    void StopCutting();

    Vec3 prevoiusPosition_;
    Ref<Object> currentBladeTrail_;
    Ref<SphereCollider> sphereCollider_;
};

}  // namespace FruitBladeSample
