/*
 * Solves a lob from the ball to the target and throws along it. CalculateLaunchData turns the two
 * positions, the apex height and gravity into a velocity and a flight time; Launch uses it for the
 * throw, OnFrame for the preview line. Both read the current `ball`, so it must be set first.
 */
#include "samples/ball-launcher/BallLauncher.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace ThreePoint {
namespace {

constexpr int kPathSegments = 30;

float RandomSign() {
    return Random().Int(0, 2) == 0 ? -1 : 1;
}

// The whole name must be a number: "14" wraps to 4 and passes, while "4a" or an empty name fails.
bool IsFifthBall(const std::string& name) {
    const char* end = name.data() + name.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    return error == std::errc() && stop == end && WrapIndex(number, 5) == 4;
}

}  // namespace

void BallLauncher::OnCreate() {
    path_ = Owner().AddChild("Path").Add<Line>(LineOptions{.width = 0.04f, .colors = {{Color::Hex(0x00E060)}}});
}

BallLauncher::LaunchData BallLauncher::CalculateLaunchData(float accuracy) const {
    const float fault = accuracy - 1;
    const Vec3 gap = target->Position() - ball->Owner().Position();
    const Vec3 miss = Vec3{RandomSign(), 0, RandomSign()} * (fault * 0.35f);

    // An apex below the target would leave no time to fall, and one below the ball none to rise.
    const float apex = std::max({h + fault * 0.5f, gap.y, 0.01f});
    const float seconds = std::sqrt(-2 * apex / gravity) + std::sqrt(2 * (gap.y - apex) / gravity);
    return {WithY(gap + miss, 0) / seconds + kUp * (std::sqrt(-2 * gravity * apex) * -Sign(gravity)), seconds};
}

void BallLauncher::Launch(Body& launched, Vec3 spin, float accuracy) {
    // CalculateLaunchData measures from `ball`, so this comes before it.
    ball = launched;
    // The world must pull as hard as the formula assumes, or the ball leaves the computed arc.
    Physics::SetGravity(kUp * gravity);
    Object& object = launched.Owner();
    object.SetParent(Owner());
    object.SetRotation(kNoRotation).Destroy(5);

    launched.SetMaxAngularSpeed(100).SetKinematic(false).SetAngularDrag(0.05f).SetGravity(true);
    launched.SetVelocity(CalculateLaunchData(accuracy).initialVelocity);
    launched.AddTorque(spin * -10.0f, Push::VelocityChange);
    if (accuracy >= 0.98f || IsFifthBall(object.name)) object.Child(0).SetActive(true);
}

void BallLauncher::OnFrame() {
    // Cleared before the early return, so the line vanishes once the preview is off.
    path_->points.clear();
    if (!debugPath || !ball) return;
    const LaunchData shot = CalculateLaunchData(1);
    // Both ends count, giving 31 points, the last one at the target.
    for (int i = 0; i <= kPathSegments; ++i) {
        const float t = shot.timeToTarget * static_cast<float>(i) / kPathSegments;
        path_->points.push_back(ball->Owner().Position() + shot.initialVelocity * t + kUp * (gravity * t * t / 2));
    }
}

}  // namespace ThreePoint
