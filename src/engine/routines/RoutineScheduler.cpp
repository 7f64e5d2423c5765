/*
 * Keeps started routines in a list and resumes those whose waits have come due. Start and the
 * resume passes both go through Step, which runs a routine to its next wait and records what it
 * waits for. A stop, a vanished host or a changed epoch only makes a routine count as over; its
 * memory is held until Sweep.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tarvo {
namespace {

/// Six frames of 1/60 s must count as 0.1 s whichever way they were rounded.
constexpr double kSlack = 1e-5;

double NowOn(Wait::Kind clock) {
    const auto& time = Service<Detail::TimeState>();
    return clock == Wait::Kind::GameTime ? time.now : time.realNow;
}

}  // namespace

RoutineId RoutineScheduler::Start(RoutineHost& host, Routine routine) {
    if (!host.CanStartRoutines()) return RoutineId::None;
    // Counting from 1 keeps zero free for None, and rising ids keep the list sorted, as Find
    // needs.
    const auto id = static_cast<RoutineId>(++started_);
    // Each entry has its own allocation, so the reference that Step holds stays valid when the
    // step starts further routines and the vector grows.
    Step(*running_.emplace_back(std::make_unique<Running>(Running{id, host, host.epoch_, std::move(routine)})));
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    // Only a flag, since the routine may be the one now executing and its frame must not be freed
    // under it.
    if (Running* running = Find(id)) running->ended = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Running* running = Find(id);
    return running && !running->IsOver();
}

void RoutineScheduler::ResumeEach(const auto& isDue) {
    // Routines that start during the pass have had their first step already.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Running& running = *running_[i];
        if (isDue(running) && !running.IsOver()) Step(running);
    }
}

void RoutineScheduler::ResumeTimed() {
    ResumeEach([](const Running& running) {
        const bool timed = running.waitsFor == Wait::Kind::GameTime || running.waitsFor == Wait::Kind::RealTime;
        // The frame test holds even a wait of zero seconds back until the next frame.
        return timed && Time::Frame() > running.waitsSinceFrame && NowOn(running.waitsFor) + kSlack >= running.wakesAt;
    });
}

void RoutineScheduler::ResumeWaitingFor(Wait::Kind kind) {
    ResumeEach([kind](const Running& running) { return running.waitsFor == kind; });
}

void RoutineScheduler::Sweep() {
    std::erase_if(running_, [](const auto& running) { return running->IsOver(); });
}

void RoutineScheduler::Step(Running& running) {
    const Wait* wait = running.routine.Resume();
    if (!wait) {
        running.ended = true;
        return;
    }
    running.waitsFor = wait->kind;
    running.wakesAt = NowOn(wait->kind) + wait->seconds;
    running.waitsSinceFrame = Time::Frame();
}

RoutineScheduler::Running* RoutineScheduler::Find(RoutineId id) const {
    const auto found =
        std::partition_point(running_.begin(), running_.end(), [id](const auto& running) { return running->id < id; });
    return found != running_.end() && (*found)->id == id ? found->get() : nullptr;
}

}  // namespace Tarvo
