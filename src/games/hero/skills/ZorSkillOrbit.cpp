#include "games/hero/skills/ZorSkillOrbit.h"

#include "engine/core/Time.h"
#include "games/hero/ZorDamageOnTouch.h"

namespace HeroGame {
namespace {

/// The level at which each shield joins.
constexpr std::array kShieldLevels{1, 2, 5, 8};

}  // namespace

void ZorSkillOrbit::OnStart() {
    target_ = Owner().Parent();
    Owner().SetParent(nullptr);
}

Routine ZorSkillOrbit::OnUseCO() const {
    damageArea->SetActive(true);
    co_await Seconds(damageDura);
    damageArea->SetActive(false);
}

void ZorSkillOrbit::OnLateFrame() {
    if (!damageArea->IsActive()) return;
    // Where the hero is drawn, between two physics steps; its own position would make the shields judder.
    Owner().SetPosition(target_->DrawPosition());
    damageArea->TurnAboutSelf({0, rotateSpeed * Time::Delta(), 0});
}

void ZorSkillOrbit::OnLevelUp() {
    ZorSkill::OnLevelUp();
    for (int i = 0; i < Count(shields); ++i) shields[i]->SetActive(level >= kShieldLevels[i]);
    Owner().Get<ZorDamageOnTouch>()->damage = Values();
}

}  // namespace HeroGame
