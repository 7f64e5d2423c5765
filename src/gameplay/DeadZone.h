#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// A component that wants to know when its object falls into a DeadZone.
class Mortal {
public:
    virtual ~Mortal() = default;
    virtual void OnDie() = 0;
};

/// A trigger that ends the attempt when anything tagged "Player" enters it, and kills what is tagged "Enemy".
class DeadZone final : public Component {
public:
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace Tarvo
