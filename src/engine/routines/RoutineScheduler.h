#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHost.h"

namespace Tarvo {

/// Holds the running routines and resumes them, oldest first, when their waits are over.
class RoutineScheduler {
public:
    RoutineId Start(RoutineHost& host, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;

    void ResumeTimed();
    void ResumeWaitingFor(Wait::Kind kind);

    /// Frees the routines that are over. Not to be called from inside one.
    void Sweep();

private:
    struct Running {
        RoutineId id;
        Ref<RoutineHost> host;
        std::uint32_t epoch;
        Routine routine;
        Wait::Kind waitsFor = Wait::Kind::GameTime;
        double wakesAt = 0;
        std::int64_t waitsSinceFrame = 0;
        bool ended = false;

        bool IsOver() const { return ended || !host || host->epoch_ != epoch; }
    };

    static void Step(Running& running);
    void ResumeEach(const auto& isDue);
    Running* Find(RoutineId id) const;

    std::vector<std::unique_ptr<Running>> running_;  ///< Sorted by id.
    std::uint64_t started_ = 0;
};

}  // namespace Tarvo
