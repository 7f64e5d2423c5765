/*
 * Holds the steps shared by both kinds of trooper: appearing, keeping to a slot, fighting and
 * falling.
 */
#include "games/grovnik/DigTrooper.h"

namespace Tarvo {

Routine DigTrooper::AppearCO() {
    animator->SetTrigger("Jump");
    co_await Seconds(dura);
    activated = true;
    Agent().SetEnabled(true);
}

bool DigTrooper::WalkToTarget() {
    NavigationAgent& agent = Agent();
    // The distance is read before the new destination is set, so the answer refers to the one
    // given earlier.
    const bool walking = agent.RemainingDistance() > agent.stoppingDistance;
    animator->SetBool("walk", walking);
    agent.SetDestination(target->Position());
    return walking;
}

void DigTrooper::StartBattle() {
    state = State::battle;
    // With a destination left, the agent would turn the trooper away from its own shots.
    Agent().ClearDestination();
    shootAgent->OpenFire(Owner().Forward());
    animator->SetBool("Battle", true);
}

void DigTrooper::StopBattle() {
    state = State::walk;
    shootAgent->SetEnabled(false);
    animator->SetBool("Battle", false);
}

void DigTrooper::Die() {
    // Being idle keeps the fallen from walking while the animation plays, until the object goes.
    state = State::idle;
    animator->SetBool("Battle", false);
    animator->SetTrigger("Die");
    Owner().Destroy(kFallenSeconds);
}

}  // namespace Tarvo
