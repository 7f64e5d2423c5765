#pragma once

#include "playtest/Session.h"
#include "support/EngineTest.h"

namespace Tarvo::Playtest {

inline void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << attempt.JsonLine();
}

/// EXPECT_THAT(Session("snake", {.level = 3}).Play(Intent::Win), EndedAsMeant());
MATCHER(EndedAsMeant, "") {
    return arg.asMeant;
}

}  // namespace Tarvo::Playtest
