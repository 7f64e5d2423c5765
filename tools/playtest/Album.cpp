/*
 * Picks the frames worth a picture by phase, clock and result screen, remembering between calls
 * what it has already taken.
 */
#include "playtest/Album.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/math/Scalar.h"
#include "playtest/Buttons.h"

namespace Tarvo::Playtest {
namespace {
/// The result screen pops in, so its first frame shows next to nothing.
constexpr double kResultSettles = 0.6;
}  // namespace

std::optional<std::filesystem::path> Album::FileForFrame(double seconds) {
    const GamePhase phase = GameManager::CurrentPhase();
    const bool newPhase = std::exchange(phase_, phase) != phase;
    // Asked before the early return, since its timer must start on the first frame that shows the
    // result screen.
    const bool result = HasResultSettled(seconds);
    if (!newPhase && !result && seconds < nextSecond_) return std::nullopt;

    // A picture for another reason also puts off the timed one: after 9.35 s it is due at 10.
    nextSecond_ = std::floor(seconds) + 1;
    return folder_ /
           fmt::format("{:04}-{:.2f}s-{}{}.png", taken_++, seconds, PhaseName(phase), result ? "-result" : "");
}

bool Album::HasResultSettled(double seconds) {
    if (!IsResultScreenOpen()) {
        resultDue_.reset();
        return false;
    }
    if (!resultDue_) resultDue_ = seconds + kResultSettles;
    if (seconds < *resultDue_) return false;
    // Infinity is never reached, so one opening of the screen gives one settled picture; closing
    // it rearms the wait.
    resultDue_ = kInfinity;
    return true;
}

}  // namespace Tarvo::Playtest
