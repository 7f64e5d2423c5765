/*
 * Serves the clock in use, which is the machine's own until Replace is called. The simulated clock
 * never asks the machine: both its readings are an offset plus the realNow of the engine's time
 * state.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

namespace Tarvo {
namespace {

class MachineClock final : public Clock {
public:
    TimePoint Calendar() const override { return std::chrono::system_clock::now(); }

    std::uint32_t LowTicks() const override {
        // The cast keeps the low 32 bits, so the value wraps about every 429 seconds.
        return static_cast<std::uint32_t>(std::chrono::nanoseconds(Calendar().time_since_epoch()).count() / 100);
    }
};

struct ClockInUse {
    std::shared_ptr<Clock> clock = std::make_shared<MachineClock>();
};

std::chrono::nanoseconds TimePlayed() {
    const std::chrono::duration<double> seconds(Service<Detail::TimeState>().realNow);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(seconds);
}

}  // namespace

Clock& Clock::Current() {
    return *Service<ClockInUse>().clock;
}

// Must not be given null, as Current dereferences the pointer. References got from Current earlier
// may dangle afterwards.
void Clock::Replace(std::shared_ptr<Clock> clock) {
    Service<ClockInUse>().clock = std::move(clock);
}

Clock::TimePoint SimulatedClock::Calendar() const {
    return start_ + TimePlayed();
}

std::uint32_t SimulatedClock::LowTicks() const {
    // One second played adds 10,000,000 ticks, and the unsigned sum wraps.
    return seed_ + static_cast<std::uint32_t>(TimePlayed().count() / 100);
}

}  // namespace Tarvo
