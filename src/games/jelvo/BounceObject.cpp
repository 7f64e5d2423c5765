/*
 * Sends a body toward the point where it touched a wall.
 */
#include "games/jelvo/BounceObject.h"

#include "engine/core/Time.h"
#include "engine/physics/Contact.h"

namespace Tarvo {

void BounceObject::OnContactBegin(const Contact& contact) {
    if (Time::Now() - lastCollideTime_ < collideDelay || contact.Other().tag != "Wall") return;
    // Replaces the velocity instead of adding to it, so the speed of arrival has no effect.
    rb_->SetVelocity(Normalized(contact.point - Owner().Position()) * bounce);
    lastCollideTime_ = Time::Now();
}

}  // namespace Tarvo
