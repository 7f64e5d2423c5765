/*
 * Turns an attempt into text, as a line of JSON for programs and a short name for messages.
 */
#include "playtest/Attempt.h"

#include <fmt/format.h>

namespace Tarvo::Playtest {

// Strings are written without escaping, so the game and outcome must hold no quotes or
// backslashes.
std::string Attempt::JsonLine() const {
    return fmt::format(R"({{"game":"{}","level":{},"seed":{},"outcome":"{}","coins":{},"seconds":{:.2f},"objects":{},)"
                       R"("frame_ms_p99":{:.3f},"draw_calls":{},"triangles":{}}})",
                       game, level, seed, outcome, coins, seconds, objects, frameMsP99, drawCalls, triangles);
}

std::string Attempt::Name() const {
    return fmt::format("{}, level {}, seed {}", game, level, seed);
}

}  // namespace Tarvo::Playtest
