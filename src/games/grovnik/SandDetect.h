#pragma once

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace GrovnikGame {
using namespace Tarvo;

/// A probe for scene makers: logs what stays inside its trigger, in every physics step.
class SandDetect final : public Component {
public:
    void OnTriggerStay(Collider& other) override { Log::Debug("{}", other.Owner().name); }
};

}  // namespace GrovnikGame
