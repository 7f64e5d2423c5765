/*
 * Keeps a pool of effect copies that are switched on for a launch and off when their time is up.
 * ActiveFireball looks for an inactive copy, Launch places and shows it, and FlyCO gives it back
 * by deactivating it. The active flag is thus the pool's whole bookkeeping.
 */
#include "games/hero/skills/CastingSkill.h"

#include "engine/core/Random.h"
#include "engine/tweens/Tween.h"
#include "games/hero/ZorDamageOnTouch.h"

namespace HeroGame {

void CastingSkill::OnStart() {
    for (int i = 0; i < initCount; ++i) AddCopy();
}

Object& CastingSkill::AddCopy() {
    Object& copy = *fireballs.emplace_back(fireballTemplate->Copy());
    copy.SetActive(false);
    return copy;
}

Object& CastingSkill::ActiveFireball() {
    const auto idle = std::ranges::find_if(fireballs, [](const Ref<Object>& copy) { return !copy->IsActive(); });
    return idle != fireballs.end() ? **idle : AddCopy();
}

Object& CastingSkill::Launch() {
    Object& copy = ActiveFireball().SetPose(Owner().Position(), LookRotation(Owner().Forward()));
    copy.Turn(kUp, static_cast<float>(Random().Int(0, 360)));
    copy.SetActive(true);
    return copy;
}

Routine CastingSkill::FlyCO(Ref<Object> copy, Vec3 goal) const {
    Tween::Move(*copy, goal, damageDura);
    co_await Seconds(damageDura);
    // Ends a tween that may still be running, so it can't drag the copy along after its next
    // launch.
    Tween::KillAll(*copy);
    copy->SetActive(false);
}

void CastingSkill::ArmCopies() const {
    for (const Ref<Object>& copy : fireballs) copy->Get<ZorDamageOnTouch>()->damage = Values();
}

}  // namespace HeroGame
