#pragma once

#include "engine/scene/Object.h"

namespace WalkersSample {
using namespace Tarvo;

/// Drives and turns by the arrow keys and rises while Space is held. Z leaves a small ball in the air above it.
class Move final : public Component {
public:
    float Movespeed = 1;
    float Turnspeed = 90;
    bool ControlsOn = false;

    void OnPhysicsStep() override;
};

}  // namespace WalkersSample
