#include "samples/survival/DamageSource.h"

#include "samples/survival/PlayerController.h"

namespace SurvivalSample {

void DamageSource::OnTriggerBegin(Collider& other) {
    isCausingDamage = true;
    const Ref<PlayerController> player = other.Owner().Get<PlayerController>();
    if (!player) return;
    if (Repeating) {
        // One at a time: a player who steps out and in again within a beat is not hurt twice as often.
        StopRoutine(hurting_);
        hurting_ = StartRoutine(TakeDamage(player));
    } else {
        player->TakeDamage(DamageAmount);
    }
}

void DamageSource::OnTriggerEnd(Collider& other) {
    if (other.Owner().Get<PlayerController>()) isCausingDamage = false;
}

Routine DamageSource::TakeDamage(Ref<PlayerController> player) {
    while (isCausingDamage && player) {
        player->TakeDamage(DamageAmount);
        if (player->IsDead()) co_return;
        co_await Seconds(DamageRepeatRate);
    }
}

}  // namespace SurvivalSample
