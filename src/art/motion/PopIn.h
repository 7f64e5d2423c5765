#pragma once

#include "engine/tweens/Tween.h"

namespace Tarvo::Art {

/// Makes its object spring up to full size whenever it appears.
class PopIn final : public Component {
public:
    explicit PopIn(float seconds = 0.35f, float fromScale = 0.4f) : seconds_(seconds), fromScale_(fromScale) {}

    void OnEnable() override {
        Tween::Scale(Owner().SetLocalScale(fromScale_), 1, seconds_).Eased(Ease::OutBack).InRealTime();
    }

private:
    float seconds_, fromScale_;
};

}  // namespace Tarvo::Art
