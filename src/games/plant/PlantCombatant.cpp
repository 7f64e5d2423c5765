/*
 * Turns, moves, hurts and roots a combatant through its Body and Animator.
 */
#include "games/plant/PlantCombatant.h"

namespace Tarvo {

void PlantCombatant::Face(const PlantCombatant& other) const {
    Owner().LookAt(WithY(other.Owner().Position(), Owner().Position().y));
}

void PlantCombatant::Advance() const {
    OwnBody().SetVelocity(Owner().Forward() * moveSpeed);
}

void PlantCombatant::LoseHitPoint() {
    // Counted down first, so a hit at 1 hp already sets "Die".
    --hp;
    animator->SetTrigger(HasFallen() ? "Die" : "Hurt");
}

Routine PlantCombatant::Stun() const {
    OwnBody().SetKinematic(true);
    co_await Seconds(kStunSeconds);
    OwnBody().SetKinematic(false);
}

}  // namespace Tarvo
