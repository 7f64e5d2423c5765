#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tweens/Tween.h"

namespace Tarvo {

/// A tween or a sequence, as a function of time that can be played in both directions.
struct TweenState {
    /// Sets the target to a share of the way: 0 is the start and 1 the end.
    using Apply = std::function<void(Object& target, float share)>;
    /// Reads the start value and returns what does the rest.
    using Begin = std::function<Apply(Object& target)>;

    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// With its delay and all its loops.
    float TotalSeconds() const;
    void Seek(float time);
    void Kill();

    Ref<Object> target;
    float seconds = 0;
    Begin begin;
    std::vector<Part> parts;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool inRealTime = false, inPhysicsSteps = false, inSequence = false;
    bool isOffset = false;  ///< The end is the rest pose, so a kill jumps there.

    double elapsed = 0;
    bool over = false;

private:
    void Show(int lap, float lapTime);

    Apply apply_;
    float shownTime_ = -1;  ///< Negative before the start.
    float shownLapTime_ = -1;
    int shownLap_ = 0;
};

}  // namespace Tarvo
