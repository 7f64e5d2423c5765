#pragma once

#include "engine/scene/Object.h"

namespace HeroGame {

using namespace Tarvo;

/// Hurts any character that enters its trigger. Only the scene's layers tell friend from foe.
class ZorDamageOnTouch final : public Component {
public:
    Vec2 damage;  ///< The lowest and the highest of a hit.
    float knockBackForce = 0;
    Ref<Object> center;      ///< Optional: what the victim is pushed away from, in place of this object.
    int MaxPassThrough = 0;  ///< The object vanishes after this many hits; 0 is never.
    int passThrough = 0;

    float RollDamage() const;

    void OnTriggerBegin(Collider& other) override;
};

}  // namespace HeroGame
