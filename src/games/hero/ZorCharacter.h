#pragma once

#include "engine/scene/Object.h"

namespace HeroGame {

using namespace Tarvo;

/// What the hero and its enemies share: hit points, and a moment of safety after each hit.
class ZorCharacter : public Component {
public:
    float maxHp = 10;
    float hp = 0;
    float invincibilityDuration = 0.5f;
    bool invisible = false;  ///< Invincible after a hit; it can still be seen.

    virtual void OnHurt(float damage, float knockbackForce, Vec3 dir);

    void OnCreate() override { hp = maxHp; }

private:
    Routine OnHurtCO();
};

}  // namespace HeroGame
