#pragma once

#include <array>
#include <string_view>

namespace Tarvo {

enum class GamePhase {
    EMPTY,      ///< Before the first scene; never entered again.
    MAIN_MENU,  ///< The level is built and waits for the first press.
    GAME,
    END_SHOT,  ///< A closing sequence before the result.
    SUCCESS,
    FAILURE,
    PRE_END,   ///< The step before END_SHOT.
    COMPLETE,  ///< The animals' line is used up after the finish.
    ROULETTE,  ///< The bottle picks a shooter.
};

constexpr std::string_view PhaseName(GamePhase phase) {
    constexpr std::array<std::string_view, 9> kNames{"EMPTY",   "MAIN_MENU", "GAME",     "END_SHOT", "SUCCESS",
                                                     "FAILURE", "PRE_END",   "COMPLETE", "ROULETTE"};
    return kNames.at(static_cast<std::size_t>(phase));
}

}  // namespace Tarvo
