#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Two solid colliders that touch, as the receiver of the callback sees them. Good for the length of that call.
struct Contact {
    Collider& other;
    Collider& own;
    Vec3 point;             ///< The middle of the touching points.
    Vec3 normal;            ///< Toward the receiver.
    Vec3 relativeVelocity;  ///< The other's minus the receiver's, before they hit.
    Vec3 impulse;           ///< What the receiver was given along the normal in this step.

    /// The object of the other collider.
    Object& Other() const;
    /// The object of the other collider's body; without a body, the same as Other.
    Object& OtherBodyObject() const;
};

}  // namespace Tarvo
