#pragma once

#include "engine/physics/Contact.h"
#include "games/roulette/RoulettePlayer.h"

namespace RouletteGame {

/// On each body of a contestant: tells it of paint balls.
class OnHitEvent final : public Component {
public:
    Ref<RoulettePlayer> player;

    void OnContactBegin(const Contact& contact) override {
        if (contact.Other().tag == "Missile") player->OnHit(contact.relativeVelocity);
    }
};

}  // namespace RouletteGame
