#pragma once

#include <string_view>

/// The keys of the stored values. Every game shares them, and players' stores depend on their spelling.
namespace Tarvo::Constants {

inline constexpr std::string_view CurrentLevel = "CURRENTLEVEL_PREF";
inline constexpr std::string_view HighScore = "HIGHSCORE_PREF";
inline constexpr std::string_view Coins = "COINS_PREF";
inline constexpr std::string_view CoinsLevel = "COINSLEVEL_PREF";
inline constexpr std::string_view SpeedLevel = "SpeedLevel";
inline constexpr std::string_view PowerLevel = "PowerLevel";
inline constexpr std::string_view OfflineLevel = "OFFLINELEVEL_PREF";
inline constexpr std::string_view OfflineTime = "OFFLINETIME_PREF";
inline constexpr std::string_view RANK = "RANK";
inline constexpr std::string_view PARAM1 = "PARAM1";
inline constexpr std::string_view PARAM2 = "PARAM2";

}  // namespace Tarvo::Constants
