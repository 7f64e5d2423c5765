#pragma once

#include "games/roulette/RoulettePlayer.h"

namespace Tarvo {

/// On a contestant's model: lets go of the ball when the throwing clip does.
class ShootEvent final : public Component, public ClipListener {
public:
    void Shoot() const {
        if (const auto player = Owner().GetAbove<RouletteGame::RoulettePlayer>()) player->Shoot();
    }

    void OnClipEvent(std::string_view name) override {
        if (name == "Release") Shoot();
    }
};

}  // namespace Tarvo
