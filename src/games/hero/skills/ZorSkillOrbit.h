#pragma once

#include <array>

#include "games/hero/skills/ZorSkill.h"

namespace HeroGame {

/// Shields that circle the hero for a while. Its object has the Body that their triggers belong to, and a
/// ZorDamageOnTouch. It leaves the hero when it starts, so as not to turn with it: add it after the hero's component.
class ZorSkillOrbit final : public ZorSkill {
public:
    Ref<Object> damageArea;  ///< The spinning parent of the shields.
    std::array<Ref<Object>, 4> shields;
    float damageDura = 0.5f;
    float rotateSpeed = 5;  ///< Degrees per second.

    ZorSkillOrbit() : ZorSkill(SkillType::Orbit) {}

    void OnLevelUp() override;

    void OnStart() override;
    void OnLateFrame() override;

private:
    void Fire() override { StartRoutine(OnUseCO()); }
    Routine OnUseCO() const;

    Ref<Object> target_;
};

}  // namespace HeroGame
