#pragma once

#include "engine/render/MeshView.h"
#include "games/roulette/RouletteCannon.h"

namespace RouletteGame {

using namespace Tarvo;

/// Moves the props that no rule moves. It clears the bottle from the runners' way, raises the cannon once the shooter
/// has passed its place, points the barrel, and hangs a warning ring where the computer aims.
class Stagehand final : public Component {
public:
    explicit Stagehand(RouletteCannon& cannon) : cannon_(cannon) {}

    void OnStart() override;
    void OnLateFrame() override;

private:
    Routine ChangeProps();
    Object& Mount() const { return *cannon_->body->Parent(); }

    Ref<RouletteCannon> cannon_;
    Ref<Object> warning_;
    Ref<Body> lastBall_;
    Vec3 lastAim_;
    float aimedAt_ = 0;
};

}  // namespace RouletteGame
