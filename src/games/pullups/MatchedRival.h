#pragma once

#include <optional>
#include <string>

#include "games/pullups/RandomCloth.h"

namespace PullupsGame {

/// Whom the matchmaking screen found. It is a Service, so every duel of the process is against the same rival.
struct MatchedRival {
    std::string opponentName;
    std::optional<ClothChoice> outfit;  ///< Empty until that screen has run.
};

}  // namespace PullupsGame
