#pragma once

#include <chrono>

namespace Tarvo {

/// Holds frames to Time::TargetFrameRate() by sleeping.
class FrameLimiter {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit FrameLimiter(TimePoint start = std::chrono::steady_clock::now()) : due_(start) {}

    /// Sleeps until the next frame is due and returns its length in seconds. While the machine keeps up that is exactly
    /// one period, whatever the jitter of the sleep, so that motion is even.
    float Wait();

    /// Wait without the sleep, for a frame that is ready at `now`. It is to start at Due().
    float Schedule(TimePoint now);
    TimePoint Due() const { return due_; }

private:
    TimePoint due_;
};

}  // namespace Tarvo
