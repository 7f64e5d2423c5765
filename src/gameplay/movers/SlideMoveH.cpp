/*
 * Moves the object forward and sideways while the finger is held, ends the walk on release, and
 * corrects the sideways position late in the frame.
 */
#include "gameplay/movers/SlideMoveH.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"

namespace Tarvo {

void SlideMoveH::OnFrame() {
    Body* body = Owner().As<Body>();
    if (Pointer::Held()) {
        if (body) body->SetVelocity(kForward * dashSpeed);
        if (animator) animator->SetBool("Walk", true);
        Owner().Move(kRight * (Pointer::Delta().x * scale));
    }
    // A quick tap is held and released in one frame.
    if (Pointer::Released()) {
        // Only x is cleared, and z keeps the dash speed.
        if (body) body->SetVelocity(WithX(body->Velocity(), 0));
        if (animator) animator->SetBool("Walk", false);
    }
}

void SlideMoveH::OnLateFrame() {
    const Vec3 position = Owner().Position();
    // Runs after OnFrame has applied the drag: with bounds of 2.5, an x of 3.1 becomes 2.5.
    if (std::abs(position.x) > bounds) Owner().SetPosition(WithX(position, Clamp(position.x, -bounds, bounds)));
}

}  // namespace Tarvo
