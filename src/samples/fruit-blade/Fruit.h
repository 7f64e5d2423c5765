#pragma once

#include "samples/fruit-blade/Blade.h"

namespace FruitBladeSample {

/// Bursts into its two halves when a Blade enters its trigger.
class Fruit final : public Component {
public:
    Ref<Object> fruitPart1, fruitPart2;  ///< Templates with a Body each.

    void OnTriggerBegin(Collider& other) override {
        if (!other.Owner().Get<Blade>()) return;
        const Vec3 center = Owner().Position();
        for (const Ref<Object>& part : {fruitPart1, fruitPart2}) {
            const Object& half = part->SpawnAt(center, LookRotation(other.Owner().Position() - center));
            half.Get<Body>()->AddExplosion({.center = center, .force = 200, .radius = 1, .lift = 0.1f});
        }
        // At once, or a second step in this frame could halve it again.
        Owner().SetActive(false);
        Owner().Destroy();
    }
};

}  // namespace FruitBladeSample
