#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace Tarvo {

namespace Detail {
/// Written by the Engine, read through Time.
struct TimeState {
    double now = 0, realNow = 0;
    double stepDebt =
        0;  ///< Game time that physics has not covered yet, in steps, so that slow motion keeps its share.
    float delta = 0, realDelta = 0, scale = 1, fixedStep = 0.02f;
    int targetFrameRate = 60;
    std::int64_t frame = 0, step = 0;
    bool inPhysicsStep = false;
};
}  // namespace Detail

/// Game time in seconds. All of it carries on across scene loads.
class Time {
public:
    /// The scaled length of this frame; inside a physics step, the length of the step.
    static float Delta() { return State().inPhysicsStep ? State().fixedStep : State().delta; }
    static float RealDelta() { return State().realDelta; }
    static float Now() { return static_cast<float>(State().now); }
    static float RealNow() { return static_cast<float>(State().realNow); }

    static float Scale() { return State().scale; }
    /// Takes effect from the next frame. 0 stops game time and physics; frames go on.
    static void SetScale(float scale) { State().scale = scale > 0 ? scale : 0; }

    static float FixedStep() { return State().fixedStep; }
    static void SetFixedStep(float seconds) { State().fixedStep = seconds > kShortestStep ? seconds : kShortestStep; }
    static bool InPhysicsStep() { return State().inPhysicsStep; }

    static int TargetFrameRate() { return State().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { State().targetFrameRate = rate > 0 ? rate : 60; }
    static std::int64_t Frame() { return State().frame; }

private:
    static constexpr float kShortestStep = 0.0001f;
    static Detail::TimeState& State() { return Service<Detail::TimeState>(); }
};

}  // namespace Tarvo
