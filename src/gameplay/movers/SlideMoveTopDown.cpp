/*
 * Turns the drag from the touch-down point into a walk over the ground, through the navigation
 * agent or straight through the body. OnFrame sets the anchor, Steer runs while the finger is
 * held, and Stop drops the anchor and undoes what Steer set.
 */
#include "gameplay/movers/SlideMoveTopDown.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/ui/Ui.h"

namespace Tarvo {

namespace {

// Shorter drags count as standing still, which also keeps Steer from dividing by zero.
constexpr float kShortestDrag = 0.001f;  ///< Pixels.
constexpr float kGroundReach = 2;

}  // namespace

bool SlideMoveTopDown::IsGround(Vec3 pos) const {
    return Physics::Raycast({pos, kDown}, {.maxDistance = kGroundReach, .layers = groudLayer}).has_value();
}

void SlideMoveTopDown::OnFrame() {
    if (Ui::IsPointerOver()) return;
    if (Pointer::Pressed() || (Pointer::Held() && !anchored_)) {
        anchored_ = true;
        initPos_ = Pointer::Position();
    } else if (Pointer::Held()) {
        Steer();
    }
    if (Pointer::Released()) Stop();
}

void SlideMoveTopDown::Steer() {
    const Vec2 pixels = Pointer::Position() - initPos_;
    const Vec3 drag(flipX ? -pixels.x : pixels.x, 0, pixels.y);
    const float reach = Length(drag);
    if (animator) animator->SetBool("walk", reach >= kShortestDrag);
    if (reach < kShortestDrag) return;
    if (animator) animator->speed = std::min(reach / minDist, 1.0f);

    Body& body = *Owner().Get<Body>();
    // Speed grows with the drag up to `maxDist`: half that distance gives half of `dashSpeed`. The
    // body's own vertical speed is kept, so falling goes on.
    const Vec3 velocity = WithY(drag / reach * (dashSpeed * std::min(reach / maxDist, 1.0f)), body.Velocity().y);
    // Comes before the ledge test, which looks along the object's forward direction.
    Owner().LookAt(drag);
    if (useNavMesh) {
        Owner().Get<NavigationAgent>()->SetVelocity(velocity);
    } else {
        body.SetVelocity(IsAtLedge() ? kZero : velocity);
    }
}

void SlideMoveTopDown::Stop() {
    anchored_ = false;
    if (animator) {
        animator->SetBool("walk", false);
        // Steer may have slowed the animator for a short drag, which would slow the clips that
        // follow.
        animator->speed = 1;
    }
    if (useNavMesh) Owner().Get<NavigationAgent>()->SetVelocity(kZero);
    Owner().Get<Body>()->SetVelocity(kZero).SetAngularVelocity(kZero);
}

bool SlideMoveTopDown::IsAtLedge() const {
    // Starting one unit up, the ray of length 2 ends one unit below the object's position.
    const Vec3 above = Owner().Position() + kUp;
    // Needs ground underfoot as well, so an object already in the air is not stopped.
    return IsGround(above) && !IsGround(above + Owner().Forward() * offCorner);
}

}  // namespace Tarvo
