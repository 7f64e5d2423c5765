#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"

namespace Tarvo::Playtest {

/// A scripted player's only way to act. Positions are screen pixels, and like a real finger it cannot leave the
/// screen. Gestures take real seconds, so slow motion does not slow them.
class Finger {
public:
    static constexpr float kTapSeconds = 0.06f;

    Vec2 Position() const { return position_; }
    bool IsDown() const { return down_; }

    // ---- At once, for the next frame to see

    /// Lifts first if it is down.
    void Press(Vec2 at);
    void MoveTo(Vec2 to);
    /// One frame's worth of movement, for steering in a loop.
    void MoveToward(Vec2 target, float pixelsPerSecond = 2500);
    void Lift();

    // ---- To be awaited. Those that end with a lift return once the game has seen it.

    Routine Tap(Vec2 at, float holdSeconds = kTapSeconds);
    /// Moves at an even speed, down or up as it is.
    Routine Glide(Vec2 to, float seconds);
    Routine Drag(Vec2 from, Vec2 to, float seconds);
    /// Waits until the button can be pressed, and fails if that does not come about.
    Routine TapButton(std::string name);

private:
    Vec2 position_;
    bool down_ = false;
};

}  // namespace Tarvo::Playtest
