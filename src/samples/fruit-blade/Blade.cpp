/*
 * Moves the blade to where the pointer's ray hits and turns its collider on only during fast
 * swipes. A press starts a cut with a fresh trail, frames with the pointer held update it, and a
 * release ends it.
 */
#include "samples/fruit-blade/Blade.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace FruitBladeSample {
namespace {

std::optional<Hit> UnderPointer() {
    return Physics::Raycast(Camera::Main().ScreenRay(Pointer::Position()));
}

}  // namespace

void Blade::OnFrame() {
    if (Pointer::Pressed()) StartCutting();
    if (!Pointer::Held()) StopCutting();
    if (isCutting) UpdateCut();
}

void Blade::StartCutting() {
    // A lift and a new press may fall in one frame.
    StopCutting();
    isCutting = true;
    currentBladeTrail_ = bladeTrail->Spawn(Owner());
    sphereCollider_->SetEnabled(false);
    // The first step is measured from here, not from where the last swipe ended.
    if (const auto hit = UnderPointer()) prevoiusPosition_ = hit->point;
}

void Blade::UpdateCut() {
    const auto hit = UnderPointer();
    if (!hit) return;
    Owner().SetPosition(hit->point);
    // At 60 frames a second, the default limit needs a move of more than 0.06 units in the frame.
    sphereCollider_->SetEnabled(Distance(hit->point, prevoiusPosition_) * Time::Delta() > minCuttingVelocity);
    prevoiusPosition_ = hit->point;
}

void Blade::StopCutting() {
    if (!std::exchange(isCutting, false)) return;
    // Detached, the trail stays behind for its last second while the blade moves on.
    currentBladeTrail_->SetParent(nullptr);
    currentBladeTrail_->Destroy(1);
    sphereCollider_->SetEnabled(false);
}

}  // namespace FruitBladeSample
