#pragma once

#include <array>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tarvo {

/// A key or a button as frames and physics steps see it. Edges are latched, so that none falls between two looks.
class Switch {
public:
    void Set(bool down);
    void BeginFrame();
    void BeginStep();

    bool Pressed() const { return Seen().pressed; }
    bool Released() const { return Seen().released; }
    /// A tap that is already over counts as held when it is seen.
    bool Held() const { return held_ || Pressed(); }

private:
    struct Edges {
        bool pressed = false, released = false;
    };
    const Edges& Seen() const { return Time::InPhysicsStep() ? step_ : frame_; }

    Edges incoming_, frame_, sinceStep_, step_;
    bool down_ = false, held_ = false;
};

/// Gathers the events between two frames and turns them into what a frame reads.
class InputState final : public System {
public:
    void Run(Stage stage) override;

    void FingerDown(int finger, Vec2 at);
    void FingerMove(int finger, Vec2 to);
    void FingerUp(int finger);
    void ReleaseAll();

    Switch& KeySwitch(Key key) { return keys_.at(static_cast<std::size_t>(key)); }
    /// The arrows and WASD, each axis -1, 0 or 1.
    Vec2 Steering();

    Switch pointer;
    Vec2 position, delta;
    Vec2 easedSteering;
    float scroll = 0, incomingScroll = 0;
    std::vector<Touch> touches;

private:
    struct Finger {
        int id;
        Vec2 position, seenAt;
        bool seen = false, lifted = false;
    };

    void BeginFrame();
    void UpdateTouches();
    Finger* FindDown(int finger);

    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys_;
    std::vector<Finger> fingers_;
    Vec2 incomingPosition_;
    std::optional<Vec2> pressPosition_;
};

}  // namespace Tarvo
