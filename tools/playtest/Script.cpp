#include "playtest/Script.h"

#include "engine/core/Time.h"

namespace Tarvo::Playtest {
namespace {
/// Keeps rounding from adding a frame to a wait of a whole number of frames.
constexpr float kTolerance = 1e-4f;
}  // namespace

void Script::Start(Routine routine) {
    routine_.emplace(std::move(routine));
    wait_ = NextFrame();
}

void Script::Advance() {
    if (!routine_) return;
    wait_.seconds -= wait_.kind == Wait::Kind::GameTime ? Time::Delta() : Time::RealDelta();
    if (wait_.seconds > kTolerance) return;

    if (const Wait* next = routine_->Resume()) {
        wait_ = *next;
    } else {
        routine_.reset();
    }
}

}  // namespace Tarvo::Playtest
