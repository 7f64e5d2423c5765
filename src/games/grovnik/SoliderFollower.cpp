/*
 * Drives a recruit from its jump out of the sand to walking and digging behind the soldier.
 */
#include "games/grovnik/SoliderFollower.h"

#include "games/grovnik/Bodies.h"

namespace Tarvo {
namespace {

constexpr float kFeelerHeight = 0.5f;

}  // namespace

void SoliderFollower::OnStart() {
    // The agent stays off during the jump; AppearCO enables it on landing.
    Agent().SetEnabled(false);
    StartRoutine(AppearCO());
}

void SoliderFollower::OnFrame() {
    if (!activated) return;
    if (state == State::battle) psSand->SetActive(false);
    // WalkToTarget comes first because it also updates the destination; sand is tested only while
    // there is way to go.
    if (state == State::walk) psSand->SetActive(WalkToTarget() && DetectSand());
}

bool SoliderFollower::DetectSand() const {
    return Brush().FeelsSand(Owner(), kFeelerHeight);
}

void SoliderFollower::SwitchTransform(int index) {
    const Object& body = GrovnikGame::ShowOnly(transforms, index);
    animator = body.Get<Animator>();
    shootAgent = GrovnikGame::HolsteredShooter(body);
}

}  // namespace Tarvo
