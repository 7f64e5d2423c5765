#pragma once

#include <memory>
#include <string_view>

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// From "win", "lose" or "random".
std::optional<Intent> IntentNamed(std::string_view name);

/// Every entry has a random player. Asking for another that it lacks is an Error.
std::unique_ptr<ScriptedPlayer> MakePlayer(std::string_view entry, Intent intent);

/// Whether the entry has more than the random player.
bool HasOwnPlayer(std::string_view entry);

}  // namespace Tarvo::Playtest
