#pragma once

#include "engine/tweens/Tween.h"

namespace GrovnikGame {

/// Takes an object that appears in mid-air up, and then down to the floor.
class Leap final : public Tarvo::Component {
public:
    static constexpr float kSeconds = 0.8f;

    void OnStart() override {
        Tarvo::Tween::Jump(Owner(), Tarvo::WithY(Owner().Position(), 0), 2, 1, kSeconds).Eased(Tarvo::Ease::Linear);
    }
};

}  // namespace GrovnikGame
