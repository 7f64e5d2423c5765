#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "games/match/MatchType.h"

namespace MatchGame {
using namespace Tarvo;

struct Layout {
    /// The table has room for no more.
    static constexpr int kMostKinds = 6;

    std::string name;
    Color mat;
    /// The same kinds in two orders, each in reading order on the screen.
    std::vector<MatchType> containers, objects;
    MatchType showpiece;  ///< The one that is shown off; doing so for all would make a level drag.
};

Layout ReadLayout(const Json& json);
std::vector<Layout> LoadLayouts();

}  // namespace MatchGame
