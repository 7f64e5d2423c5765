#pragma once

#include "games/grovnik/DigTrooper.h"

namespace Tarvo {

/// One of the squad. Its Formation gives it its slot.
class DigEnemy final : public DigTrooper {
public:
    void OnFrame() override {
        if (activated && state == State::walk) WalkToTarget();
    }
};

}  // namespace Tarvo
