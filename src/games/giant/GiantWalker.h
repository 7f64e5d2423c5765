#pragma once

#include <array>
#include <vector>

#include "games/giant/GiantVictim.h"
#include "games/giant/LaserEyes.h"

namespace Tarvo {

/// The intro: a Giant on the same object walks in, lasers a bystander and hands over to the game.
class GiantWalker final : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> targetPos;
    Ref<LaserEyes> laserEyes;
    std::array<float, 3> duras{};                           ///< Seconds of walking, of firing and of aftermath.
    std::vector<Ref<GiantGame::GiantVictim>> GiantVictims;  ///< The first one is hit.
    Vec3 force;
    Ref<Object> gameManager;  ///< Shown at the end.
    Ref<Object> ps;           ///< The template of the blast.

    void OnStart() override;

private:
    Routine GameCO() const;
    void HandOver() const;
};

}  // namespace Tarvo
