#pragma once

#include "engine/scene/Component.h"
#include "games/match/MatchType.h"

namespace MatchGame {
using namespace Tarvo;

/// Takes in one object of its kind. It needs a trigger, and a parent of its own for the manager to twirl.
class MatchContainer final : public Component {
public:
    MatchType matchType = MatchType::cube;
};

}  // namespace MatchGame
