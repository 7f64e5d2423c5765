#pragma once

#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"

namespace SurvivalSample {
using namespace Tarvo;

class PlayerController;

/// A trigger area that hurts a player inside it: at once, and while it stays, every DamageRepeatRate seconds.
class DamageSource final : public Component {
public:
    bool isCausingDamage = false;
    float DamageRepeatRate = 0.1f;  ///< Seconds.
    int DamageAmount = 1;
    bool Repeating = true;

    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

private:
    Routine TakeDamage(Ref<PlayerController> player);

    RoutineId hurting_ = RoutineId::None;
};

}  // namespace SurvivalSample
