/*
 * Derives its object's velocity from the distance moved in each physics step, and turns a contact
 * with a Shard into a kick from that velocity and an outward push.
 */
#include "engine/fracture/Breaker.h"

#include "engine/core/Time.h"
#include "engine/fracture/Connectivity.h"
#include "engine/physics/Collider.h"

namespace Tarvo {

void Breaker::OnPhysicsStep() {
    velocity_ = (Owner().Position() - lastPosition_) / Time::Delta();
    lastPosition_ = Owner().Position();
}

void Breaker::OnContactBegin(const Contact& contact) {
    Object& other = contact.Other();
    const Ref<Shard> shard = other.Get<Shard>();
    if (!shard) return;

    // At a carry of 0.5, a speed of 12 gives 6, which is cut to a fastestCarry of 5.
    const Vec3 carried = ClampLength(velocity_ * carry, fastestCarry);
    const Vec3 kick = carried + Normalized(other.Position() - Owner().Position()) * burst;
    if (shard->IsDynamic()) {
        other.Get<Body>()->SetVelocity(kick);
    } else {
        // A held shard goes through Connectivity, so that whatever it supported falls too.
        other.GetAbove<Connectivity>()->Knock(*shard, kick);
    }
}

}  // namespace Tarvo
