/*
 * Passes each pulse straight to the sink in a shared State, and drops it while that is empty.
 */
#include "engine/feedback/Haptics.h"

#include "engine/core/Service.h"

namespace Tarvo::Haptics {
namespace {
struct State {
    Sink sink;
};
}  // namespace

void Pulse(Haptic kind) {
    if (const Sink& sink = Service<State>().sink) sink(kind);
}

void SetSink(Sink sink) {
    Service<State>().sink = std::move(sink);
}

}  // namespace Tarvo::Haptics
