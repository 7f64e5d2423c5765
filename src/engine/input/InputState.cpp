/*
 * Turns events that come at any moment into values that hold still for a whole frame or physics
 * step. Events set the incoming side: switch edges, finger records and positions. Run publishes
 * them at FrameBegin, and at StepBegin hands the switches' gathered edges to the step.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <utility>

namespace Tarvo {
namespace {

constexpr float kSteeringPerSecond = 3;

// A reversal starts again from zero instead of easing back through it. With eased 0.6, wanted -1
// and a frame of 0.02 s, the result is -0.06.
float EaseAxis(float eased, float wanted) {
    const bool reversed = eased * wanted < 0;
    return MoveToward(reversed ? 0 : eased, wanted, kSteeringPerSecond * Time::RealDelta());
}

}  // namespace

void Switch::Set(bool down) {
    // A repeated report of the same state makes no new edge, so a key that repeats while held is
    // pressed once.
    if (down == down_) return;
    down_ = down;
    (down ? incoming_.pressed : incoming_.released) = true;
}

void Switch::BeginFrame() {
    frame_ = std::exchange(incoming_, {});
    held_ = down_;
    // Edges add up here because several frames may pass before the next step.
    sinceStep_.pressed |= frame_.pressed;
    sinceStep_.released |= frame_.released;
}

// Taking the edges also clears them, so when two steps run in one frame only the first sees the
// press.
void Switch::BeginStep() {
    step_ = std::exchange(sinceStep_, {});
}

void InputState::Run(Stage stage) {
    if (stage == Stage::FrameBegin) BeginFrame();
    if (stage == Stage::StepBegin) {
        pointer.BeginStep();
        for (Switch& key : keys_) key.BeginStep();
    }
}

void InputState::BeginFrame() {
    pointer.BeginFrame();
    for (Switch& key : keys_) key.BeginFrame();

    // A press is seen where it happened, even if the pointer has moved on since.
    const Vec2 next = std::exchange(pressPosition_, std::nullopt).value_or(incomingPosition_);
    // This needs the old position, so it comes before the assignment. A press at x 100 that moves
    // on to 130 within the frame reads as 100 with no delta, then as 130 with a delta of 30.
    delta = pointer.Pressed() ? Vec2(0) : next - position;
    position = next;

    scroll = std::exchange(incomingScroll, 0.0f);
    // Steering asks the key switches, so their BeginFrame must already have run.
    const Vec2 wanted = Steering();
    easedSteering = {EaseAxis(easedSteering.x, wanted.x), EaseAxis(easedSteering.y, wanted.y)};
    UpdateTouches();
}

void InputState::UpdateTouches() {
    touches.clear();
    std::vector<Finger> staying;
    for (Finger finger : fingers_) {
        // A finger not yet reported shows as Began where it landed, even if it has since moved or
        // lifted. It stays in the list, and the next frame reports the rest.
        Touch touch{finger.id, TouchPhase::Began, finger.seenAt};
        if (finger.seen) {
            touch.position = finger.position;
            touch.delta = finger.position - finger.seenAt;
            touch.phase = touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
            if (finger.lifted) touch.phase = TouchPhase::Ended;
        }
        touches.push_back(touch);
        finger.seen = true;
        finger.seenAt = touch.position;
        if (touch.phase != TouchPhase::Ended) staying.push_back(finger);
    }
    fingers_ = std::move(staying);
}

Vec2 InputState::Steering() {
    const auto held = [this](Key arrow, Key letter) {
        return KeySwitch(arrow).Held() || KeySwitch(letter).Held() ? 1.0f : 0.0f;
    };
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

InputState::Finger* InputState::FindDown(int finger) {
    // Lifted fingers are skipped, so one that lands again before its end is reported gets a second
    // record.
    const auto found =
        std::ranges::find_if(fingers_, [finger](const Finger& f) { return f.id == finger && !f.lifted; });
    return found == fingers_.end() ? nullptr : &*found;
}

void InputState::FingerDown(int finger, Vec2 at) {
    // This also sets the incoming position, from which the pointer goes on once the press position
    // is used up. For a finger that is already down, the call is only a move.
    FingerMove(finger, at);
    if (FindDown(finger)) return;
    fingers_.push_back({finger, at, at});
    if (finger != 0) return;
    pointer.Set(true);
    pressPosition_ = at;
}

void InputState::FingerMove(int finger, Vec2 to) {
    if (finger == 0) incomingPosition_ = to;
    if (Finger* down = FindDown(finger)) down->position = to;
}

void InputState::FingerUp(int finger) {
    if (finger == 0) pointer.Set(false);
    if (Finger* down = FindDown(finger)) down->lifted = true;
}

void InputState::ReleaseAll() {
    pointer.Set(false);
    for (Finger& finger : fingers_) finger.lifted = true;
    for (Switch& key : keys_) key.Set(false);
}

}  // namespace Tarvo
