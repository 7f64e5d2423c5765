#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Lets the 2D colliders on its object move in the plane of x and y. Every field may be changed at any time, and a
/// copy carries on as the original moved.
class Body2D final : public Component {
public:
    /// A kinematic body follows its object and pushes dynamic ones; physics does not move it.
    bool kinematic = false;
    Vec2 velocity;
    float spin = 0;  ///< Degrees per second, anticlockwise.
    float gravityScale = 1;
    float drag = 0, angularDrag = 0.05f;  ///< In 1/s.

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarvo
