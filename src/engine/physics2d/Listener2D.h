#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Tarvo {

/// A component that also derives from this hears what the 2D colliders on its object touch, after each step.
class Listener2D {
public:
    virtual ~Listener2D() = default;

    virtual void OnContactBegin2D(Collider2D& /*other*/) {}
    virtual void OnContactStay2D(Collider2D& /*other*/) {}
    virtual void OnContactEnd2D(Collider2D& /*other*/) {}
    virtual void OnTriggerBegin2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerEnd2D(Collider2D& /*other*/) {}
};

}  // namespace Tarvo
