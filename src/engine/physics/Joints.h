#pragma once

#include "engine/physics/Joint.h"

namespace Tarvo {

/// Allows no movement.
class FixedJoint final : public Joint {
public:
    explicit FixedJoint(const Ref<Body>& connected = nullptr) : Joint(connected, Detail::FixedOptions{}) {}
};

/// Turns about one axis: doors, wheels, knees.
class HingeJoint final : public Joint {
public:
    explicit HingeJoint(const Ref<Body>& connected = nullptr, const HingeOptions& options = {})
        : Joint(connected, options) {}

    void SetLimits(std::optional<HingeLimits> limits) { std::get<HingeOptions>(EditOptions()).limits = limits; }
    void SetMotor(std::optional<HingeMotor> motor) { std::get<HingeOptions>(EditOptions()).motor = motor; }
    void SetSpring(std::optional<HingeSpring> spring) { std::get<HingeOptions>(EditOptions()).spring = spring; }
};

/// Swings in a cone and twists a little: shoulders, hips, necks.
class RagdollJoint final : public Joint {
public:
    explicit RagdollJoint(const Ref<Body>& connected = nullptr, const RagdollOptions& options = {})
        : Joint(connected, options) {}
};

/// Pulls two points together and leaves turning free.
class SpringJoint final : public Joint {
public:
    explicit SpringJoint(const Ref<Body>& connected = nullptr, const SpringOptions& options = {})
        : Joint(connected, options) {}
};

}  // namespace Tarvo
