#pragma once

#include "engine/physics/Collider.h"

namespace Tarvo {

/// Where a cast met a collider.
struct Hit {
    Ref<Collider> collider;
    Vec3 point;          ///< On the collider.
    Vec3 normal;         ///< Out of the collider.
    float distance = 0;  ///< How far the cast had come.

    /// The object of the collider.
    Object& Other() const { return collider->Owner(); }
};

}  // namespace Tarvo
