/*
 * Moves the object from waypoint to waypoint and passes the same step to its rider. The triggers
 * set and clear mPlayer; OnFrame hands over the step, which the player applies in its own late
 * frame.
 */
#include "samples/survival/MovingPlatform.h"

#include "engine/core/Time.h"
#include "engine/render/MeshView.h"

namespace SurvivalSample {
namespace {

constexpr float kArrived = 0.05f;  ///< Units.
constexpr float kFootroom = 0.1f;  ///< How far below the deck a rider's feet may be.

}  // namespace

void MovingPlatform::OnStart() {
    mCurrentIndex = 0;
    if (!Positions.empty()) Owner().SetPosition(Positions[0]->Position());
}

void MovingPlatform::OnFrame() {
    if (Positions.empty()) return;
    const Vec3 toward = Positions[static_cast<std::size_t>(mCurrentIndex)]->Position() - Owner().Position();
    Vec3 step = Normalized(toward) * (Speed * Time::Delta());
    // Arrival includes a step that would overshoot: at 1.5 units per second and a frame of 0.1 s,
    // a target 0.12 away is nearer than the 0.15 step, so the platform lands exactly on it.
    if (Length(toward) < kArrived || Length(step) >= Length(toward)) {
        step = toward;
        mCurrentIndex = (mCurrentIndex + 1) % static_cast<int>(Positions.size());
    }
    if (mPlayer) mPlayer->ExternalMovement(step);
    Owner().Move(step);
}

float MovingPlatform::Top() const {
    const Ref<MeshView> view = Owner().GetBelow<MeshView>();
    const Bounds bounds = view ? view->WorldBounds() : Bounds{};
    return bounds.IsEmpty() ? Owner().Position().y : bounds.max.y;
}

void MovingPlatform::OnTriggerBegin(Collider& other) {
    const Ref<PlayerController> player = other.Owner().Get<PlayerController>();
    // Touching the trigger from below the deck does not make a rider.
    if (player && player->Owner().Position().y > Top() - kFootroom) mPlayer = player;
}

void MovingPlatform::OnTriggerEnd(Collider& other) {
    const Ref<PlayerController> player = other.Owner().Get<PlayerController>();
    if (!player || player != mPlayer) return;
    // Otherwise the last step would go on pushing the player in later frames.
    player->ExternalMovement(kZero);
    mPlayer = nullptr;
}

}  // namespace SurvivalSample
