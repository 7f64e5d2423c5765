/*
 * Moves a bystander along its own forward direction while activated, and throws it once by setting
 * its body's velocity on death.
 */
#include "games/giant/GiantVictim.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"

namespace GiantGame {

void GiantVictim::Die(Vec3 force) const {
    animator->SetTrigger("Die");
    Owner().Get<Body>()->SetVelocity(force);
}

void GiantVictim::OnFrame() {
    if (activated) Owner().MoveAlongSelf(kForward * (runSpeed * Time::Delta()));
}

}  // namespace GiantGame
