#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"

namespace Tarvo {

/// What both sides of the battle have in common. The object has a Body and a solid collider.
class PlantCombatant : public Component {
public:
    bool activated = false;  ///< In the battle, and not yet fallen.
    int hp;
    float moveSpeed;
    Ref<Animator> animator;  ///< Has the triggers "Hurt" and "Die".

    bool HasFallen() const { return hp <= 0; }

protected:
    /// How long a hit roots its victim to the spot.
    static constexpr float kStunSeconds = 0.5f;

    PlantCombatant(int hitPoints, float speed) : hp(hitPoints), moveSpeed(speed) {}

    Body& OwnBody() const { return *Owner().Get<Body>(); }
    /// Turns about the vertical only.
    void Face(const PlantCombatant& other) const;
    void Advance() const;
    void LoseHitPoint();
    Routine Stun() const;
};

}  // namespace Tarvo
