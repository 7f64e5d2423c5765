#pragma once

#include "games/hero/skills/ZorSkill.h"

namespace HeroGame {

/// An attack that sends out copies of an effect, which it keeps and uses again.
class CastingSkill : public ZorSkill {
public:
    Ref<Object> fireballTemplate;
    float damageDura = 0.5f;  ///< Seconds for which a copy is out.
    int initCount = 5;
    std::vector<Ref<Object>> fireballs;

    using ZorSkill::ZorSkill;

    /// An inactive copy; a new one when all are out.
    Object& ActiveFireball();

    void OnStart() override;

protected:
    /// A copy, active at the skill's position and turned any way round the vertical.
    Object& Launch();
    /// Flies the copy there, and puts it away.
    Routine FlyCO(Ref<Object> copy, Vec3 goal) const;
    /// Gives the present level's damage to the copies that exist.
    void ArmCopies() const;

private:
    Object& AddCopy();
};

}  // namespace HeroGame
