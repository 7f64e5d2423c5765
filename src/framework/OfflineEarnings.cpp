/*
 * Turns the time since the last claim into coins. That time is a tick count, cached in a service
 * and stored as text; OfflineTime fills the cache on first use and SetOfflineTime moves it on.
 * OfflineEarnings only computes, so whoever pays it out must call SetOfflineTime afterwards, or
 * the same span counts again.
 */
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/math/Scalar.h"
#include "framework/BinaryPrefs.h"
#include "framework/Constants.h"
#include "framework/GameManager.h"

namespace Tarvo {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

struct LastClaim {
    std::int64_t ticks = -1;  ///< Negative until it has been read.
};

std::int64_t Now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto since1970 = std::chrono::duration_cast<Ticks>(Clock::Current().Calendar().time_since_epoch());
    return since1970.count() + kSecondsFrom1601To1970 * kTicksPerSecond;
}

/// Negative when nothing usable is stored.
std::int64_t ReadStored() {
    const std::string text = BinaryPrefs::GetString(Constants::OfflineTime);
    const char* end = text.data() + text.size();
    std::int64_t ticks = -1;
    // The whole text must be a number: "12x" stops at the x and gives -1. A number too large for
    // 64 bits leaves `ticks` at its initial -1.
    return std::from_chars(text.data(), end, ticks).ptr == end ? ticks : -1;
}

void Store(std::int64_t ticks) {
    Service<LastClaim>().ticks = ticks;
    BinaryPrefs::SetString(Constants::OfflineTime, std::to_string(ticks));
}

}  // namespace

float GameManager::CurrentOfflineEarnings() {
    // Coins per hour: 20 at level 1 and 2 more for each further level, so level 6 gives 20 * 1.5 =
    // 30.
    return 20 * (1 + 0.1f * (static_cast<float>(OfflineLvl()) - 1));
}

std::int64_t GameManager::OfflineTime() {
    std::int64_t& ticks = Service<LastClaim>().ticks;
    if (ticks < 0) ticks = ReadStored();
    // Store writes to the same object that `ticks` refers to, so the return below sees the new
    // time.
    if (ticks < 0) Store(Now());
    return ticks;
}

void GameManager::SetOfflineTime() {
    const std::int64_t now = Now();
    // The claim only moves forward. After the clock is set back, OfflineEarnings gives 0 until the
    // clock has passed the old claim.
    if (now > OfflineTime()) Store(now);
}

int GameManager::OfflineEarnings() {
    const std::int64_t now = Now();
    const std::int64_t seconds = (now - OfflineTime()) / kTicksPerSecond;
    if (seconds <= 0) return 0;
    const float hours = static_cast<float>(seconds) / 3600;
    return ToInt(std::min(hours, MaxOfflineSpan) * CurrentOfflineEarnings());
}

}  // namespace Tarvo
