/*
 * Each setter stores its value and has World2D rebuild the owner, since fixtures copy these
 * settings when they are made.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/World2D.h"

namespace Tarvo {

Collider2D& Collider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    return Changed();
}

Collider2D& Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    return Changed();
}

Collider2D& Collider2D::SetFriction(float friction) {
    // A negative friction would break the square root that mixes two surfaces.
    friction_ = std::max(friction, 0.0f);
    return Changed();
}

Collider2D& Collider2D::SetBounciness(float bounciness) {
    bounciness_ = Clamp01(bounciness);
    return Changed();
}

Collider2D& Collider2D::Changed() {
    Service<Detail::World2D>().Rebuild(Owner());
    return *this;
}

}  // namespace Tarvo
