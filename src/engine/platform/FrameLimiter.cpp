#include "engine/platform/FrameLimiter.h"

#include <thread>

#include "engine/core/Time.h"

namespace Tarvo {
namespace {

/// A frame that is late by less than this share of a period keeps the schedule, and the next makes up for it.
constexpr float kForgivenLateness = 0.25f;

}  // namespace

float FrameLimiter::Wait() {
    const float seconds = Schedule(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
    return seconds;
}

float FrameLimiter::Schedule(TimePoint now) {
    using Seconds = std::chrono::duration<float>;
    const Seconds period(1.0f / static_cast<float>(Time::TargetFrameRate()));
    due_ += std::chrono::duration_cast<TimePoint::duration>(period);

    const Seconds lateness = now - due_;
    if (lateness < period * kForgivenLateness) return period.count();
    due_ = now;
    return (period + lateness).count();
}

}  // namespace Tarvo
