#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tweens/Ease.h"

namespace Tarvo {

struct TweenState;

enum class Loop { Restart, BackAndForth };

/// How a punch or a shake wobbles.
struct Wobble {
    int vibrato = 10;       ///< Swings per second; there are never fewer than two.
    float elasticity = 1;   ///< Punch: how far it swings back past the rest pose, 0 to 1.
    float randomness = 90;  ///< Shake: degrees by which each swing may stray from going straight back.
};

/// A change spread over time, and the handle to it:
///
///     Tween::Move(door, open, 0.5f).Eased(Ease::OutBack).OnComplete([bell = bell] { bell->Ring(); });
///
/// A tween starts by itself and reads its start value when it begins. It eases out quadratically, runs in game time,
/// survives deactivation and dies with its target. The handle may be dropped, or kept beyond the tween's end.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Object& target, Vec3 position, float seconds);
    static Tween MoveX(Object& target, float x, float seconds);
    static Tween MoveY(Object& target, float y, float seconds);
    static Tween MoveZ(Object& target, float z, float seconds);
    static Tween MoveLocal(Object& target, Vec3 position, float seconds);
    static Tween MoveLocalX(Object& target, float x, float seconds);
    static Tween MoveLocalY(Object& target, float y, float seconds);
    static Tween MoveLocalZ(Object& target, float z, float seconds);
    /// Moves in physics steps, so that the object's body pushes what it meets.
    static Tween MoveBody(Object& target, Vec3 position, float seconds);
    /// Travels at an even pace in `jumps` arcs, each `height` high.
    static Tween Jump(Object& target, Vec3 position, float height, int jumps, float seconds);
    static Tween JumpLocal(Object& target, Vec3 position, float height, int jumps, float seconds);

    static Tween Scale(Object& target, Vec3 scale, float seconds);
    static Tween Scale(Object& target, float scale, float seconds) { return Scale(target, Vec3(scale), seconds); }

    /// The shortest way to these Euler angles.
    static Tween Rotate(Object& target, Vec3 angles, float seconds);
    static Tween RotateLocal(Object& target, Vec3 angles, float seconds);
    /// Each Euler angle runs from its reading in [0, 360) to the number given, through full turns if need be.
    static Tween Spin(Object& target, Vec3 angles, float seconds);
    static Tween SpinLocal(Object& target, Vec3 angles, float seconds);
    /// Adds these angles about the object's own axes.
    static Tween TurnAboutSelf(Object& target, Vec3 angles, float seconds);

    /// Punches and shakes are fading offsets from the local pose: they add up, and all end at rest.
    static Tween PunchPosition(Object& target, Vec3 punch, float seconds, Wobble wobble = {});
    static Tween PunchRotation(Object& target, Vec3 punch, float seconds, Wobble wobble = {});
    static Tween PunchScale(Object& target, Vec3 punch, float seconds, Wobble wobble = {});
    static Tween ShakePosition(Object& target, Vec3 strength, float seconds, Wobble wobble = {});
    static Tween ShakeRotation(Object& target, Vec3 strength, float seconds, Wobble wobble = {});
    static Tween ShakeScale(Object& target, Vec3 strength, float seconds, Wobble wobble = {});

    /// Hands the changing value to `set` for as long as `target` lives.
    static Tween Value(Object& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween IntValue(Object& target, int from, int to, float seconds, std::function<void(int)> set);

    /// An empty sequence, to be filled with Then, With, Wait and Call in the frame in which it is made.
    static Tween Sequence(Object& target);
    /// After everything so far.
    Tween Then(const Tween& next) const;
    /// Together with the part added last.
    Tween With(const Tween& other) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> call) const;

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `count` times in all, or kForever.
    Tween Looped(int count, Loop loop = Loop::Restart) const;
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsPlaying() const;
    /// Stops where it is, without OnComplete. A punch or a shake takes its offset away.
    void Kill() const;
    static void KillAll(const Object& target);

private:
    friend class TweenSystem;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}

    std::weak_ptr<TweenState> state_;
};

}  // namespace Tarvo
