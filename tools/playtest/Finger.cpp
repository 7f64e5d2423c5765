/*
 * Turns a scripted player's gestures into events on the input feed. Press, MoveTo and Lift act at
 * once and keep the position and the down state; the routines string them together with waits
 * between, so that the game gets frames in which to see each step.
 */
#include "playtest/Finger.h"

#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "playtest/Buttons.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kButtonPatience = 10;

Vec2 OnScreen(Vec2 point) {
    // Clamping does not mend a NaN, so it has to be stopped first.
    if (std::isnan(point.x) || std::isnan(point.y)) Fail("the player aimed at a position that is not a number");
    return glm::clamp(point, Vec2(0), Screen::Size());
}

float FrameSeconds() {
    return 1 / static_cast<float>(Time::TargetFrameRate());
}

}  // namespace

void Finger::Press(Vec2 at) {
    Lift();
    position_ = OnScreen(at);
    down_ = true;
    InputFeed::Down(position_);
}

void Finger::MoveTo(Vec2 to) {
    position_ = OnScreen(to);
    InputFeed::Move(position_);
}

void Finger::MoveToward(Vec2 target, float pixelsPerSecond) {
    const Vec2 gap = OnScreen(target) - position_;
    // At 60 frames a second and 2500 pixels a second this is about 41.7 pixels, cut to the gap so
    // that it never overshoots.
    MoveTo(position_ + Normalized(gap) * std::min(Length(gap), pixelsPerSecond * FrameSeconds()));
}

void Finger::Lift() {
    // Lifting twice sends a single Up, so callers need not check whether the finger is down.
    if (std::exchange(down_, false)) InputFeed::Up();
}

Routine Finger::Tap(Vec2 at, float holdSeconds) {
    Press(at);
    co_await RealSeconds(holdSeconds);
    Lift();
    co_await NextFrame();
}

Routine Finger::Glide(Vec2 to, float seconds) {
    const Vec2 from = position_;
    float elapsed = 0;
    do {
        elapsed += FrameSeconds();
        // The last step goes to the target itself, free of rounding. With zero seconds that is the
        // first step, after which one frame passes.
        MoveTo(elapsed < seconds ? Lerp(from, to, elapsed / seconds) : to);
        co_await NextFrame();
    } while (elapsed < seconds);
}

Routine Finger::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // Lets the game see the finger down at the start before it moves.
    co_await NextFrame();
    co_await Glide(to, seconds);
    Lift();
    co_await NextFrame();
}

// The name is taken by value because the routine lives on across frames, after the caller's
// argument may be gone.
Routine Finger::TapButton(std::string name) {
    const float deadline = Time::RealNow() + kButtonPatience;
    std::optional<Vec2> center = ButtonToPress(name);
    while (!center) {
        if (Time::RealNow() > deadline) Fail("the player found no button \"{}\" that can be pressed", name);
        co_await NextFrame();
        center = ButtonToPress(name);
    }
    Press(*center);
    co_await RealSeconds(kTapSeconds);
    MoveTo(ButtonToPress(name).value_or(position_));  // It may still be sliding into place.
    Lift();
    co_await NextFrame();
}

}  // namespace Tarvo::Playtest
