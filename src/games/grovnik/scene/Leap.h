#pragma once

#include "engine/tweens/Tween.h"

namespace GrovnikGame {
using namespace Tarvo;

/// Takes an object that appears in mid-air up, and then down to the floor.
class Leap final : public Component {
public:
    static constexpr float kSeconds = 0.8f;

    void OnStart() override { Tween::Jump(Owner(), WithY(Owner().Position(), 0), 2, 1, kSeconds).Eased(Ease::Linear); }
};

}  // namespace GrovnikGame
