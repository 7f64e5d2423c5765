/*
 * Builds an event and hands it to the sink kept in a shared State, or writes it to the debug log
 * while there is none.
 */
#include "engine/feedback/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Tarvo::Analytics {
namespace {
struct State {
    Sink sink;
};
}  // namespace

void GameStarted(std::string_view levelText) {
    const Event event{"game_started", std::string(levelText)};
    if (const Sink& sink = Service<State>().sink) {
        sink(event);
    } else {
        Log::Debug("analytics: {} level=\"{}\"", event.name, event.level);
    }
}

void SetSink(Sink sink) {
    // Setting an empty sink brings the debug log back.
    Service<State>().sink = std::move(sink);
}

}  // namespace Tarvo::Analytics
