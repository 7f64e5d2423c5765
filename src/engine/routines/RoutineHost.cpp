/*
 * Passes a component's routine calls on to the shared RoutineScheduler, and wraps plain functions
 * as routines for delayed or repeated calls.
 */
#include "engine/routines/RoutineHost.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

namespace Tarvo {
namespace {

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallRepeatedly(float firstDelay, float interval, std::function<void()> call) {
    const auto& time = Service<Detail::TimeState>();
    // Each call is due a whole interval after the last was due, so that late frames do not slow the beat.
    for (double due = time.now + firstDelay;; due = std::max(due + interval, time.now)) {
        // With an interval of 0.5, a call due at 1.0 but made at 1.2 is followed by one due at
        // 1.5, a wait of 0.3. Had it been made at 1.8, the next would be due at once: missed beats
        // are dropped, not made up.
        co_await Seconds(static_cast<float>(due - time.now));
        call();
    }
}

}  // namespace

RoutineId RoutineHost::StartRoutine(Routine routine) {
    return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void RoutineHost::StopRoutine(RoutineId id) {
    Service<RoutineScheduler>().Stop(id);
}

bool RoutineHost::IsRunning(RoutineId id) {
    return Service<RoutineScheduler>().IsRunning(id);
}

RoutineId RoutineHost::After(float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(seconds, std::move(call)));
}

RoutineId RoutineHost::Repeat(float firstDelay, float interval, std::function<void()> call) {
    return StartRoutine(CallRepeatedly(firstDelay, interval, std::move(call)));
}

}  // namespace Tarvo
