#pragma once

#include "engine/scene/Component.h"

namespace DrawShooterGame {

using namespace Tarvo;

/// A trigger on a Body. It breaks the other side's shield, fells the other gunman and passes through everything else.
class Bullet final : public Component {
public:
    /// The index in GoPool of what shows a hit.
    static constexpr int kHitEffect = 1;

    bool IsAi = false;  ///< The computer fired it.

    void OnStart() override;
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace DrawShooterGame
