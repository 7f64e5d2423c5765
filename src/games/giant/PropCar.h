#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// A parked car, which the player's can stack. Its object needs a Body and a solid collider to be bumped into.
class PropCar final : public Component {
public:
    /// The models to choose from, all inactive. Each has a trigger, and its paintwork is the first mesh on or below it.
    std::vector<Ref<Object>> cars;
    std::vector<Material> materials;
    Ref<Object> car;  ///< The chosen model.

    void OnStart() override;
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tarvo
