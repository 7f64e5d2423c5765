/*
 * Moves a character by its own axes instead of the world's, so that floor, wall and ceiling are
 * alike to it. Each physics step walks and jumps, then steers, then leans toward the nearest
 * surface found by three casts, and finally pushes along the resulting down axis. Contacts restore
 * isGrounded, which a jump clears and which also picks the speed of the leaning.
 */
#include "samples/surface-walker/MagneticCharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace SurfaceWalkerSample {
namespace {

// Farther than this a cast finds nothing, and the character keeps its rotation.
constexpr float kReach = 5;
constexpr std::string_view kSticky = "StickyPlatform";

}  // namespace

void MagneticCharacterController::OnCreate() {
    collider_ = Owner().Get<CapsuleCollider>();
    rigidbody_ = Owner().Get<Body>();
    animator_ = Owner().GetBelow<Animator>();
    if (!animator_) Log::Warning("Missing reference at animator.");
    // World gravity is off because OnPhysicsStep supplies its own pull; otherwise it would drag
    // the character off walls and ceilings.
    rigidbody_->SetGravity(false).SetAngularDrag(100);
}

void MagneticCharacterController::OnPhysicsStep() {
    Move();
    Turn();
    Align();
    // This follows Align so that the pull uses the new up axis. With gravitySpeed 500 and a step
    // of 0.02 s, the force is 10.
    rigidbody_->AddForce(-Owner().Up() * Time::Delta() * gravitySpeed);
}

void MagneticCharacterController::Move() {
    const float pace = Input::Axis("Vertical");
    if (animator_) animator_->SetFloat("WalkingSpeed", pace);
    Owner().Move(Owner().Forward() * pace * movementSpeed * Time::Delta());

    if (!Keys::Pressed(Key::Space) || !isGrounded) return;
    if (animator_) animator_->SetBool("IsJumping", true);
    rigidbody_->AddForce(Owner().Up() * jumpForce);
    // Cleared at once, so a second press does nothing until a contact sets it again.
    isGrounded = false;
}

void MagneticCharacterController::Turn() const {
    const float steer = Input::Axis("Horizontal");
    if (animator_) animator_->SetFloat("RotatingSpeed", steer);
    const Quat facing = Owner().Rotation();
    // The turn is multiplied on the right, so it is about the character's own up axis. At full
    // steer, speed 100 and a step of 0.02 s, it is 2 degrees.
    Owner().SetRotation(Slerp(facing, facing * AngleAxis(steer * rotationSpeed, kUp), Time::Delta()));
}

void MagneticCharacterController::Align() const {
    const std::optional<Hit> surface = ClosestSurface();
    // Crossing with the right axis keeps the heading: right (1, 0, 0) and normal (0, 1, 0) give
    // forward (0, 0, 1).
    const Vec3 forward = surface ? Normalized(Cross(Owner().Right(), surface->normal)) : kZero;
    // With nothing to go by it keeps its rotation, rather than swinging upright in mid-air.
    if (forward == kZero) return;
    const float speed = isGrounded ? magneticRotationSpeedGrounded : magneticRotationSpeedFly;
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(forward, surface->normal), Time::Delta() * speed));
}

std::optional<Hit> MagneticCharacterController::ClosestSurface() const {
    std::optional<Hit> closest;
    // The casts go 45 degrees forward, straight down and 45 degrees back, so a wall ahead can win
    // over the floor.
    for (const float lean : {1.0f, 0.0f, -1.0f}) {
        const Ray ray{Owner().Position(), Normalized(Owner().Forward() * lean - Owner().Up())};
        const auto hit =
            Physics::SphereCast(ray, collider_->Radius(), {.maxDistance = kReach, .layers = raycastLayers});
        if (hit && (!closest || hit->distance < closest->distance)) closest = hit;
    }
    return closest;
}

void MagneticCharacterController::OnContactBegin(const Contact& contact) {
    // Touching something outside raycastLayers neither ends a jump nor attaches the character.
    if ((raycastLayers & Physics::LayerBits(contact.Other().Layer())) == 0) return;
    if (animator_) animator_->SetBool("IsJumping", false);
    isGrounded = true;
    if (contact.Other().tag == kSticky) Owner().SetParent(contact.Other());
}

void MagneticCharacterController::OnContactEnd(const Contact& contact) {
    // isGrounded is left as it is here.
    if (contact.Other().tag == kSticky) Owner().SetParent(nullptr);
}

}  // namespace SurfaceWalkerSample
