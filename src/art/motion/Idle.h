#pragma once

#include "engine/scene/Object.h"

namespace Tarvo::Art {

/// Amounts either side of the pose that the object starts with.
struct IdleMotion {
    Vec3 drift;
    Vec3 rock;          ///< Degrees.
    float swell = 0;    ///< A share of the scale.
    Vec3 spin;          ///< Degrees per second, round and round.
    float seconds = 2;  ///< Of one swing there and back.
    float phase = 0;    ///< 0 to 1; keeps neighbours out of step.
};

/// Keeps decoration alive: bobbing, rocking, pulsing, spinning. Put it on an object that nothing else moves.
class Idle final : public Component {
public:
    explicit Idle(const IdleMotion& motion) : motion_(motion) {}

    void OnStart() override;
    void OnFrame() override;

private:
    IdleMotion motion_;
    Vec3 position_, scale_;
    Quat rotation_;
    float time_ = 0;
};

}  // namespace Tarvo::Art
