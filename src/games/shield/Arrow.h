#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Flies straight until it meets the player or the shield, and then drops. Its object has a Body, a collider and the
/// tag "Missile".
class Arrow final : public Component {
public:
    float speed = 5;
    /// Farther than this from the origin it has left the level, and goes back to the pool.
    float levelRadius = 50;
    /// The shield must not meet the second, or it would draw energy from one arrow again and again.
    int flyingLayer = 0, fallenLayer = 0;
    bool isActivated = false;  ///< Flying.

    /// Sends it off along its forward axis, unless it was knocked off the bow.
    void Shoot();

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;

private:
    void SetFallen(bool fallen);

    Vec3 dir_;
    bool fallen_ = false;
};

}  // namespace Tarvo
