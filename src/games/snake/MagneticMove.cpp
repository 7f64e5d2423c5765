/*
 * Crawls over curved ground by correcting height and lean in small steps. In a frame, Steer may
 * call Move, which advances the head and draws the body after it; then the height is corrected,
 * the object leans toward the nearest normal and its velocity is set. The lean renews forward and
 * right, so the next step follows the surface.
 */
#include "games/snake/MagneticMove.h"

#include "engine/core/Time.h"

namespace SnakeGame {

void MagneticMove::OnFrame() {
    if (!isRotating) {
        Steer();
        const Vec3 position = Owner().Position();
        // The ray slants from half a unit behind the object to a point below it. Without a hit the
        // height stays as it is.
        const std::optional<Hit> ground = Probe(position - forward * 0.5f, position - Owner().Up() * kGroundReach);
        if (ground) KeepHeight(*ground);
    }
    MagneticRotate();
    ApplyGravaty();
}

void MagneticMove::Move(Vec2 dir) {
    // A zero direction would leave Advance without a heading to turn the head to.
    if (Length(dir) < 0.0001f) return;
    if (!isRotating) {
        Advance(dir);
        if (IsWallAhead()) {
            isFlip = -1;
        } else {
            CreateBodyParts();
        }
    }
    BodysMove();
}

void MagneticMove::BodysMove() const {
    if (snakeBodys.empty()) return;
    snakeBodys.front()->UpdateMarkerList();
    for (int i = 1; i < Count(snakeBodys); ++i) {
        // Each segment follows a pose closer than the one before it, as far as the trail allows.
        std::deque<SnakeBody::PosMarker>& trail = snakeBodys[i - 1]->posMarkers;
        // Later segments look further along the trail: segment 3 takes entry 3, or entry 1 if
        // there are only two. The trail must not be empty.
        const SnakeBody::PosMarker& marker = trail[std::min(i, Count(trail) - 1)];
        snakeBodys[i]->Owner().SetPose(marker.position, marker.rotation);
        // The marker refers into this trail, so it may be dropped only after the pose has been
        // used.
        trail.pop_front();
        snakeBodys[i]->UpdateMarkerList();
    }
}

void MagneticMove::MagneticRotate() {
    // A fixed step of 0.02 and a speed of 10 would close a fifth of the remaining angle per frame.
    const float share = Time::FixedStep() * currentMagneticRotationSpeed;
    Place(Owner().Position(), Slerp(Owner().Rotation(), GetMagneticRotation(), share));
    // An axis that stayed behind would lead sideways moves off the surface, and stall them a quarter of the way round.
    right = Owner().Right();
}

Quat MagneticMove::GetMagneticRotation() {
    const Object& self = Owner();
    forward = _dir.y != 0 ? self.Forward() * _dir.y : self.Right() * _dir.x;

    closestSphereCastHit.reset();
    // Casting ahead and behind as well as down finds the surface where it curves away. The
    // shortest hit wins, and a tie keeps the earlier direction.
    for (const Vec3& direction : {forward - self.Up(), -self.Up(), -forward - self.Up()}) {
        const std::optional<Hit> hit = Physics::SphereCast({self.Position(), direction}, collider->Radius(),
                                                           {.maxDistance = SPHERECAST_DISTANCE, .layers = groudLayer});
        if (hit && (!closestSphereCastHit || hit->distance < closestSphereCastHit->distance)) {
            closestSphereCastHit = hit;
        }
    }
    const Vec3 normal = closestSphereCastHit ? closestSphereCastHit->normal : kZero;
    // On flat ground, right (1, 0, 0) crossed with normal (0, 1, 0) gives forward (0, 0, 1), so
    // the lean does not change the heading.
    return LookRotation(Cross(self.Right(), normal), normal);
}

}  // namespace SnakeGame
