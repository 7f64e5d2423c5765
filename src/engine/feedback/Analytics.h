#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tarvo::Analytics {

struct Event {
    std::string name;
    std::string level;
};
using Sink = std::function<void(const Event&)>;

/// Reports the event "game_started".
void GameStarted(std::string_view levelText = "");
/// Until the engine shuts down. With none, as at first, events go to the debug log.
void SetSink(Sink sink);

}  // namespace Tarvo::Analytics
