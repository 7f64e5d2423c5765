#pragma once

#include "games/roulette/RoulettePlayer.h"

namespace RouletteGame {

/// A ball that is thrown by hand. Its object has a Body and a trigger.
class RouletteBall final : public Component {
public:
    float speed = 10;
    Ref<RoulettePlayer> owner;

    /// Along the line of sight through the aim point.
    void Shoot() const;

    void OnTriggerBegin(Collider& other) override;
};

}  // namespace RouletteGame
