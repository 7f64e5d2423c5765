#pragma once

#include "engine/scene/Object.h"

namespace PropsSample {
using namespace Tarvo;

/// Bobs its object between two local heights, and turns it slowly.
class BasicAnimator final : public Component {
public:
    /// Starts it at creation, with these limits and this speed and a beat of its own.
    bool enabledByDefault = false;
    float limitMin = 0, limitMax = 0, animSpeed = 0;
    bool enabledRotation = true;
    Ref<Object> animChildOnlyMoving;  ///< Optional; it is given the same local height.
    bool AnimEnabled = false;

    void setLimits(float min, float max) { limits_ = {min, max}; }

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 limits_{0.35f, 1};
    float eAnimSpeedY_ = 1.25f;
    float t_ = 0, duration_ = 1;
    bool rising_ = true;
};

}  // namespace PropsSample
