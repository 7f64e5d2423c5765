/*
 * Derives the wheels' turn and the rider's lean from the object's x alone.
 */
#include "games/jelvo/scene/Ride.h"

#include "engine/core/Time.h"

namespace JelvoGame {

void Ride::OnFrame() {
    constexpr float kMostLean = 7, kLeanPerUnit = 14;  // Degrees.
    const float x = Owner().Position().x;
    // The lean comes from the lag behind x: 0.5 units reach the limit of 7 degrees, and at rest it
    // fades to none.
    trailingX_ = Lerp(trailingX_, x, DampFactor(12, Time::Delta()));
    rider_->SetLocalAngles({0, 0, Clamp((x - trailingX_) * kLeanPerUnit, -kMostLean, kMostLean)});
    // Rolls without slipping: one wheel radius of travel turns the wheels by one radian, about 57
    // degrees.
    for (const Ref<Object>& wheel : wheels) wheel->SetLocalAngles({0, 0, -Degrees(x / wheelRadius_)});
}

}  // namespace JelvoGame
