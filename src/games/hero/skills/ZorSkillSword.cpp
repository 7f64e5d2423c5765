/*
 * Times a slash: the animation starts, the damage areas switch on after `attackDelay`, and
 * `damageDura` seconds later they go off again.
 */
#include "games/hero/skills/ZorSkillSword.h"

#include "engine/core/Log.h"
#include "games/hero/Zorero.h"

namespace HeroGame {

Routine ZorSkillSword::OnUseCO() const {
    animator->SetTrigger("throw");
    co_await Seconds(attackDelay);
    damageArea[0]->Owner().SetActive(true);
    if (level > 1) damageArea[1]->Owner().SetActive(true);
    co_await Seconds(damageDura);
    // Switches off both areas without asking for the level, which may have risen during the wait.
    for (const Ref<ZorDamageOnTouch>& area : damageArea) area->Owner().SetActive(false);
}

void ZorSkillSword::OnLevelUp() {
    ZorSkill::OnLevelUp();
    owner->sword->SetActive(true);
    damageArea[0]->SetEnabled(true);
    if (level > 1) damageArea[1]->SetEnabled(true);
    // The second area gets its damage too, even before it takes part.
    for (const Ref<ZorDamageOnTouch>& area : damageArea) area->damage = Values();
}

void ZorSkillSword::OnTriggerBegin(Collider& other) {
    Log::Debug("{}", other.Owner().name);
}

}  // namespace HeroGame
