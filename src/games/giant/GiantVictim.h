#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace GiantGame {

using namespace Tarvo;

/// A bystander of the intro. Its object needs a Body.
class GiantVictim final : public Component {
public:
    Ref<Animator> animator;
    float runSpeed = 0;
    bool activated = false;  ///< Runs straight ahead.

    /// `force` becomes its velocity.
    void Die(Vec3 force) const;

    void OnFrame() override;
};

}  // namespace GiantGame
