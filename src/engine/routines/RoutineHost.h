#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Entity.h"
#include "engine/routines/Routine.h"

namespace Tarvo {

/// Names a started routine. Stopping an empty or a finished one does nothing.
enum class RoutineId : std::uint64_t { None };

/// The part of a component that runs routines. They end with it, and when its object is deactivated.
class RoutineHost : public Entity {
public:
    /// Runs the routine's first step at once. On an inactive object nothing starts.
    RoutineId StartRoutine(Routine routine);
    /// A routine that stops itself runs on to its next wait.
    static void StopRoutine(RoutineId id);
    void StopAllRoutines() { ++epoch_; }
    static bool IsRunning(RoutineId id);

    /// Routines of one line, in scaled seconds. They end with this component, so `call` may capture `this`.
    RoutineId After(float seconds, std::function<void()> call);
    RoutineId Repeat(float firstDelay, float interval, std::function<void()> call);

private:
    friend class RoutineScheduler;
    virtual bool CanStartRoutines() const = 0;

    /// Routines remember the epoch they started in and are over once it has moved on.
    std::uint32_t epoch_ = 0;
};

}  // namespace Tarvo
