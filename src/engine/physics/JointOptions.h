#pragma once

#include <optional>
#include <variant>

#include "engine/math/Math.h"

// Anchors and axes are in the space of the joint's object. Angles are degrees from the pose at the joint's creation.
namespace Tarvo {

struct HingeLimits {
    float min = 0, max = 0;  ///< Within -180 to 180.
};

struct HingeMotor {
    float speed = 0;  ///< Degrees per second.
    float maxTorque = 1000;
};

struct HingeSpring {
    float stiffness = 0;  ///< Torque per radian.
    float damping = 0;
    float target = 0;
};

struct HingeOptions {
    Vec3 anchor;
    Vec3 axis = kRight;
    std::optional<HingeLimits> limits;
    std::optional<HingeMotor> motor;
    std::optional<HingeSpring> spring;
};

struct RagdollOptions {
    Vec3 anchor;
    Vec3 axis = kUp;   ///< Along the limb.
    float swing = 45;  ///< How far the limb may lean, in any direction.
    float twist = 20;  ///< How far it may turn about itself, either way.
    Vec3 lean;  ///< Euler angles from the rest pose to the middle of that range: a shoulder's is out to the side.
};

struct SpringOptions {
    float stiffness = 10;  ///< Force per unit of stretch.
    float damping = 0.2f;
    float slack = 0;  ///< How far the ends may part before the spring pulls.
    Vec3 anchor;
    /// In the connected body's space, or the world's. Without it, where the anchor is at the joint's creation.
    std::optional<Vec3> connectedAnchor;
};

namespace Detail {
struct FixedOptions {
    Vec3 anchor;
};
using JointOptions = std::variant<FixedOptions, HingeOptions, RagdollOptions, SpringOptions>;
}  // namespace Detail

}  // namespace Tarvo
