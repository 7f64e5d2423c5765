#pragma once

#include "engine/animation/StateMachine.h"

namespace Tarvo {

/// One run through a StateMachine: where it is, and the pose that this gives. It knows no objects.
class Playback {
public:
    Parameters parameters;

    int State() const { return base_.state; }
    float Seconds() const { return static_cast<float>(base_.seconds); }
    bool IsFading() const { return base_.fadeLeft > 0; }
    /// In the order of the machine's bones.
    const std::vector<BoneShift>& Pose() const { return overlay_.pose; }

    /// The next Advance goes there instead of moving on.
    void Request(int state, float normalizedTime, float fade) { request_ = {state, normalizedTime, fade}; }
    /// Fades take `seconds`, clips `seconds * speed`. The events that were passed are added to `events`.
    void Advance(const StateMachine& machine, float seconds, float speed, std::vector<std::string>& events);

private:
    static constexpr int kNone = -1;

    struct Jump {
        int state;
        float normalizedTime, fade;
    };
    /// A fade starts from the pose last shown, so one that interrupts another never pops.
    struct Layer {
        int state = 0;
        double seconds = 0;
        bool entered = true;  ///< Events at `seconds` itself are still to come.
        float fade = 0, fadeLeft = 0;
        std::vector<BoneShift> pose, fadeFrom;

        void Enter(const StateMachine& machine, Jump jump);
        void Run(const StateMachine& machine, float step, std::vector<std::string>& events);
        void Show(const StateMachine& machine, float elapsed);
    };

    void SteerOverlay(const StateMachine& machine);

    Layer base_, overlay_{.state = kNone};
    std::optional<Jump> request_;
};

}  // namespace Tarvo
