/*
 * Moves an arrow from point to point around a loop and judges whether taps come while it rests on
 * one. Each frame either runs the arrow on or holds it at the point until the delay is over, and
 * then ChangeTarget sets up the next leg. A leg left without a good enough answer costs the player
 * speed, and in taptap mode a fall.
 */
#include "games/pullups/CrossButtons.h"

#include "engine/render/Camera.h"
#include "framework/GoPool.h"
#include "framework/ui/InGameUI.h"
#include "games/pullups/PullupsPlayer.h"

namespace PullupsGame {
namespace {

constexpr float kFarAway = 1000;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

void CrossButtons::OnStart() {
    nextTarget = wayPoints.at(0);
    arrow->SetPosition(nextTarget->Position());
    realSpeed = initSpeed;
    ChangeTarget();
}

void CrossButtons::ChangeTarget() {
    if (!tapped) {
        PullupsPlayer& player = PullupsPlayer::Instance();
        player.ChangeSpeed(-player.speedAdd);
        // Taptap mode is still on here only if the taps fell short of tapCount. The exchange ends
        // it as well.
        if (std::exchange(taptapMode, false)) player.Fall();
    }
    const Vec3 from = nextTarget->Position();
    tapped = false;
    targetIndex = (targetIndex + 1) % Count(wayPoints);
    nextTarget = wayPoints[targetIndex];

    const Vec3 leg = nextTarget->Position() - from;
    dir_ = Normalized(leg);
    arrow->SetAngles({0, 0, Degrees(std::atan2(leg.y, leg.x))});
    // realSpeed is the seconds a leg takes, whatever its length: a leg of 300 at realSpeed 2 moves
    // at 150 per second.
    speed = Length(leg) / realSpeed;
    // A leftover small distance from the last leg would make the new one look overshot at once.
    dist_ = kFarAway;
    delay_ = taptapMode ? tapDelay2 : tapDelay1;
}

void CrossButtons::OnFrame() {
    if (!Activated) return;
    const float distance = Distance(Vec2(arrow->Position()), Vec2(nextTarget->Position()));
    // A growing distance means that the arrow has jumped past the point. With minDist 5 and steps
    // of 20, it may go from 12 before to 8 beyond and then 28 beyond. As 28 is more than 8, it
    // counts as arrived, and Rest sets it back on the point.
    inRange = distance <= minDist || distance > dist_;
    textHint->SetActive(inRange);
    if (inRange) {
        Rest();
    } else {
        Run(distance);
    }
    taptapImage->Owner().SetActive(inRange && taptapMode);
}

void CrossButtons::Rest() {
    const Vec3 point = nextTarget->Position();
    textHint->SetPosition(point);
    arrow->SetPosition(point);
    taptapImage->Owner().SetPosition(point);
    delay_ -= Time::Delta();
    if (delay_ <= 0) ChangeTarget();
}

void CrossButtons::Run(float distance) {
    dist_ = distance;
    arrow->Move(dir_ * speed * Time::Delta());
}

bool CrossButtons::OnTap(int tap) {
    if (tapped) return false;
    // An ordinary leg takes one tap, and an early one uses it up. Taptap mode stays open until
    // tapCount is reached.
    if (!taptapMode) tapped = true;

    if (!inRange) {
        taptapImage->fill = 0;
        taptapMode = false;
        Say("MISS");
        return false;
    }
    taptapImage->fill = static_cast<float>(tap) / static_cast<float>(tapCount);
    if (tap >= tapCount) {
        taptapMode = false;
        tapped = true;
    }
    Sparkle();
    Say("COOL");
    return true;
}

void CrossButtons::Sparkle() const {
    const Camera& camera = Camera::Main();
    Object& sparkle = GoPool::Instance().GetGO(kPooledSparkle, false);
    // Keeps the sparkle at the depth it already has in front of the camera.
    const float depth = sparkle.Position().z - camera.Owner().Position().z;
    // Under the middle of the cross, not under the point: the verdict already shows there.
    sparkle.SetPosition(camera.ScreenToWorld(Vec2(Owner().Position()), depth));
}

void CrossButtons::Say(std::string_view verdict) const {
    InGameUI::Instance().ShowAddScore2(nextTarget->Position(), verdict, 70, false);
}

Routine CrossButtons::OnTapCO() const {
    Object& flash = tapImage->Owner();
    flash.SetLocalScale(1).SetActive(true);
    Tween::Scale(flash, 3, kFlashSeconds);
    co_await Seconds(kFlashSeconds);
    flash.SetActive(false);
}

}  // namespace PullupsGame
