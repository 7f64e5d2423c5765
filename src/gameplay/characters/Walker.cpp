/*
 * Works out each frame which way the character should go and turns it there, while Move takes the
 * steps and pushes it out of obstacles.
 */
#include "gameplay/characters/Walker.h"

#include "engine/core/Time.h"

namespace Tarvo {

void Walker::OnFrame() {
    Object& self = Owner();
    if (!OwnBody().IsKinematic()) {
        // A body moving at 5 reports a length of 1, one at 0.4 reports 0.4.
        state.moveDirection = ClampLength(Inverse(self.Rotation()) * OwnBody().Velocity(), 1);
        return;
    }
    const Vec3 way = moveTarget ? WithY(moveTarget->Position() - self.Position(), 0) : kZero;
    // Without a target `way` is zero and ends here too, so no direction is taken from a zero
    // vector.
    if (Length(way) <= stoppingDistance) {
        state.moveDirection = kZero;
        return;
    }
    self.SetRotation(RotateToward(self.Rotation(), LookRotation(way), turnSpeed * Time::Delta()));
    state.moveDirection = Inverse(self.Rotation()) * Normalized(way);
}

void Walker::Move(Vec3 offset) const {
    if (!OwnBody().IsKinematic()) return;
    // At a radius of 0.35 the centre is 0.7 up and the sphere's underside 0.35 above the feet.
    const Vec3 lift = kUp * (2 * radius);  // Clear of the ground.
    Vec3 waist = Owner().Position() + offset + lift;
    for (const Ref<Collider>& near : Physics::OverlapSphere(waist, radius, {.layers = obstacles, .triggers = false})) {
        if (near->Owner().IsWithin(Owner())) continue;
        const Vec3 away = WithY(waist - near->ClosestPoint(waist), 0);
        // An obstacle 0.2 away pushes by the missing 0.15. The next one is measured from the
        // shifted place.
        waist += Normalized(away) * std::max(radius - Length(away), 0.0f);
    }
    Owner().SetPosition(waist - lift);
}

}  // namespace Tarvo
