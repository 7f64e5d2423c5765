#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// A buried trigger that gives the soldier one follower.
class SoldierSpawner final : public Component {
public:
    Ref<Object> SoldierPrefab;

    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tarvo
