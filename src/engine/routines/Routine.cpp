/*
 * Resumes the innermost of a chain of awaiting routines and climbs outward as each one ends.
 */
#include "engine/routines/Routine.h"

namespace Tarvo {
namespace {

const Wait* RunToNextWait(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    while (!routine.done()) {
        if (promise.inner) {
            if (const Wait* wait = RunToNextWait(promise.inner)) return wait;
            std::exchange(promise.inner, {}).destroy();
        }
        routine.resume();
        // With `inner` set the routine has just awaited another, so the loop goes round to run
        // that one first.
        if (!routine.done() && !promise.inner) return &promise.wait;
    }
    return nullptr;
}

}  // namespace

const Wait* Routine::Resume() {
    return RunToNextWait(handle_);
}

}  // namespace Tarvo
