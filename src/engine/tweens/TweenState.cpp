#include "engine/tweens/TweenState.h"

namespace Tarvo {

float TweenState::TotalSeconds() const {
    return loops == Tween::kForever ? kInfinity : delay + seconds * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    if (over || !target) return;
    const float total = TotalSeconds();
    const bool finished = time + 1e-5f >= total;
    time = finished ? total : time;

    if (time < delay) {
        if (std::exchange(shownTime_, -1.0f) >= 0) Show(0, -1);
        return;
    }
    if (time == std::exchange(shownTime_, time)) return;

    const float laps = seconds > 0 ? (time - delay) / seconds : 0;
    const int lap = finished ? loops - 1 : FloorToInt(laps);
    // A sequence plays the lap it leaves to its end, so that none of its calls is lost.
    if (lap > shownLap_ && !parts.empty()) Show(shownLap_, seconds);
    Show(lap, finished ? seconds : (laps - static_cast<float>(lap)) * seconds);

    if (!finished || over) return;
    over = !inSequence;
    if (onComplete) onComplete();
}

void TweenState::Show(int lap, float lapTime) {
    shownLap_ = lap;
    if (loop == Loop::BackAndForth && lap % 2 == 1) lapTime = seconds - lapTime;
    const bool backward = lapTime < std::exchange(shownLapTime_, lapTime);

    if (begin) {
        if (!apply_) apply_ = begin(*target);
        const float progress = seconds > 0 ? lapTime / seconds : (lapTime < 0 ? 0.0f : 1.0f);
        apply_(*target, Eased(ease, progress));
    }
    if (backward) {
        // Undone last to first; on a restart all the way, so that the opening calls come round again.
        const float back = loop == Loop::Restart ? -1 : lapTime;
        for (int i = Count(parts) - 1; i >= 0; --i) parts[i].tween->Seek(back - parts[i].start);
    }
    for (int i = 0; i < Count(parts) && !over; ++i) parts[i].tween->Seek(lapTime - parts[i].start);
}

void TweenState::Kill() {
    if (std::exchange(over, true)) return;
    if (isOffset && apply_ && target) apply_(*target, 1);
    for (const Part& part : parts) part.tween->Kill();
}

}  // namespace Tarvo
