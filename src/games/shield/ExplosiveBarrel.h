#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Goes up once its flag is set. Whoever sets the flag deals the damage.
class ExplosiveBarrel final : public Component {
public:
    bool explode = false;
    Ref<Object> explosion;  ///< A template, which takes the barrel's place.

    void OnFrame() override {
        if (!explode) return;
        explosion->SpawnAt(Owner().Position());
        Owner().Destroy();
    }
};

}  // namespace Tarvo
