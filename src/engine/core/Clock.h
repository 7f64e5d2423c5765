#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace Tarvo {

/// The world outside the game: the date, and chance that does not come from the seed.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Calendar() const = 0;
    /// The low 32 bits of the time in 100 ns ticks, for seeding.
    virtual std::uint32_t LowTicks() const = 0;

    /// The machine's clock, unless it has been replaced.
    static Clock& Current();
    static void Replace(std::shared_ptr<Clock> clock);
};

/// A clock that moves only with the frames, so that a run can be repeated.
class SimulatedClock final : public Clock {
public:
    SimulatedClock(TimePoint start, std::uint32_t seed) : start_(start), seed_(seed) {}

    TimePoint Calendar() const override;
    std::uint32_t LowTicks() const override;
    void Skip(std::chrono::seconds span) { start_ += span; }

private:
    TimePoint start_;
    std::uint32_t seed_;
};

}  // namespace Tarvo
