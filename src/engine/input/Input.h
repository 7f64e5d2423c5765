#pragma once

#include <span>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace Tarvo {

// A press and a release inside one frame are both seen. Inside a physics step, "pressed" and "released" mean since
// the previous step.

/// The mouse with its left button, or the first finger. Positions are screen pixels from the lower left.
namespace Pointer {
bool Pressed();
bool Held();
bool Released();
Vec2 Position();
/// The movement since the previous frame; zero in the frame of a press.
Vec2 Delta();
}  // namespace Pointer

namespace Keys {
bool Pressed(Key key);
bool Held(Key key);
bool Released(Key key);
}  // namespace Keys

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

namespace Input {
/// The fingers on the screen, oldest first; the mouse counts as one while its button is down. A tap within one frame
/// shows as Began in that frame and Ended in the next.
std::span<const Touch> Touches();

/// "Horizontal" and "Vertical" (arrows or WASD, -1 to 1, eased), "Mouse X" and "Mouse Y" (a tenth of the pointer's
/// movement in pixels) and "Mouse ScrollWheel" (a tenth per notch).
float Axis(std::string_view name);
/// The same without the easing.
float RawAxis(std::string_view name);

/// "Jump" (space), "Fire1" (the pointer or control) and "Fire2" (the right button or alt).
bool ButtonPressed(std::string_view name);
bool ButtonHeld(std::string_view name);
}  // namespace Input

/// Where a window, a scripted player or a test puts events. The next frame sees them.
namespace InputFeed {
/// Finger 0 is the pointer. It may move while it is up, as a mouse does.
void Down(Vec2 position, int finger = 0);
void Move(Vec2 position, int finger = 0);
void Up(int finger = 0);
void KeyDown(Key key);
void KeyUp(Key key);
void Scroll(float notches);
/// Lifts every finger and key, as when the window loses focus.
void ReleaseAll();
}  // namespace InputFeed

}  // namespace Tarvo
