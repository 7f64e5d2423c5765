#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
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

// Input by hand, for tests of single rules. Each returns once the game has seen the press and the release.

inline void Tap(Session& game, Vec2 at) {
    InputFeed::Down(at);
    game.Step();
    InputFeed::Up();
    game.Step();
}

inline void Click(Session& game, std::string_view buttonName) {
    const std::vector<Ui::ButtonInfo> buttons = Ui::VisibleButtons();
    const auto button = std::ranges::find(buttons, buttonName, &Ui::ButtonInfo::name);
    ASSERT_NE(button, buttons.end()) << "no button named " << buttonName << " is in sight";
    Tap(game, button->center);
}

inline void PressKey(Session& game, Key key) {
    InputFeed::KeyDown(key);
    game.Step();
    InputFeed::KeyUp(key);
    game.Step();
}

}  // namespace Tarvo::Playtest
