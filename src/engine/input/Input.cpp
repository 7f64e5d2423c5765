/*
 * Answers questions about the pointer, keys, fingers and named axes, and takes in the events
 * behind those answers. Both sides work on the one InputState that State() fetches, so nothing is
 * stored here. What InputFeed reports shows to the readers only after InputState has begun its
 * next frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Error.h"
#include "engine/input/InputState.h"

namespace Tarvo {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

InputState& State() {
    return Service<InputState>();
}

// Axis and RawAxis differ only in the steering that they pass in, so the mouse axes and the wheel
// read the same through both. An unknown name ends in Fail.
float ReadAxis(std::string_view name, Vec2 steering) {
    if (name == "Horizontal") return steering.x;
    if (name == "Vertical") return steering.y;
    if (name == "Mouse X") return State().delta.x * kAxisPerPixel;
    if (name == "Mouse Y") return State().delta.y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return State().scroll * kAxisPerNotch;
    Fail("there is no input axis named \"{}\"", name);
}

// The test is a member function of Switch, so one table of names serves both ButtonPressed and
// ButtonHeld.
bool ReadButton(std::string_view name, bool (Switch::*test)() const) {
    const auto key = [test](Key which) { return (State().KeySwitch(which).*test)(); };
    if (name == "Jump") return key(Key::Space);
    // Each switch is tested by itself: pressing control while the pointer is held counts as
    // another press of Fire1.
    if (name == "Fire1") return (State().pointer.*test)() || key(Key::Control);
    if (name == "Fire2") return key(Key::RightButton) || key(Key::Alt);
    Fail("there is no input button named \"{}\"", name);
}

}  // namespace

bool Pointer::Pressed() {
    return State().pointer.Pressed();
}
bool Pointer::Held() {
    return State().pointer.Held();
}
bool Pointer::Released() {
    return State().pointer.Released();
}
Vec2 Pointer::Position() {
    return State().position;
}
Vec2 Pointer::Delta() {
    return State().delta;
}

bool Keys::Pressed(Key key) {
    return State().KeySwitch(key).Pressed();
}
bool Keys::Held(Key key) {
    return State().KeySwitch(key).Held();
}
bool Keys::Released(Key key) {
    return State().KeySwitch(key).Released();
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}
float Input::Axis(std::string_view name) {
    return ReadAxis(name, State().easedSteering);
}
float Input::RawAxis(std::string_view name) {
    return ReadAxis(name, State().Steering());
}
bool Input::ButtonPressed(std::string_view name) {
    return ReadButton(name, &Switch::Pressed);
}
bool Input::ButtonHeld(std::string_view name) {
    return ReadButton(name, &Switch::Held);
}

void InputFeed::Down(Vec2 position, int finger) {
    State().FingerDown(finger, position);
}
void InputFeed::Move(Vec2 position, int finger) {
    State().FingerMove(finger, position);
}
void InputFeed::Up(int finger) {
    State().FingerUp(finger);
}
void InputFeed::KeyDown(Key key) {
    State().KeySwitch(key).Set(true);
}
void InputFeed::KeyUp(Key key) {
    State().KeySwitch(key).Set(false);
}
void InputFeed::Scroll(float notches) {
    // Several wheel events may come between two frames, so they add up until BeginFrame takes the
    // sum and starts again from zero.
    State().incomingScroll += notches;
}
void InputFeed::ReleaseAll() {
    State().ReleaseAll();
}

}  // namespace Tarvo
