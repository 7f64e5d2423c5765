#pragma once

#include "engine/core/Log.h"
#include "engine/physics2d/Listener2D.h"
#include "engine/scene/Object.h"

namespace GrovnikGame {
using namespace Tarvo;

/// A probe for scene makers: logs what stays inside its 2D trigger, in every physics step.
class SandDetect final : public Component, public Listener2D {
public:
    void OnTriggerStay2D(Collider2D& other) override { Log::Debug("{}", other.Owner().name); }
};

}  // namespace GrovnikGame
