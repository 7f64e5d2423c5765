#pragma once

#include "games/hero/Zorero.h"

namespace HeroGame {

/// A gem or a coin. Once the hero is near, it hops up and flies to it, even while the game is paused.
class ZorPickup final : public Component {
public:
    enum class Type { Exp, Coin };

    Type type = Type::Exp;
    float value = 0;  ///< Experience or coins.
    float speed = 5;
    Ref<Zorero> target;
    bool isFlying = false;

    void SetValue(Zorero& hero);
    void OnUse() const;

    void OnFrame() override;

private:
    Routine SetValueCO();
};

}  // namespace HeroGame
