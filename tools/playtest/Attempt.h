#pragma once

#include <cstdint>
#include <string>

namespace Tarvo::Playtest {

/// How one attempt went, from its scene's load through the result screen to the next load.
struct Attempt {
    static constexpr const char* kReload = "RELOAD";
    static constexpr const char* kOutOfTime = "NONE";

    std::string game;
    int level = 0;  ///< At the start.
    std::uint32_t seed = 0;

    /// The final phase's name, kReload if the scene was reloaded before a result, or kOutOfTime.
    std::string outcome;
    bool resultShown = false;
    bool asMeant = false;

    int coins = 0;      ///< The balance at the end.
    float seconds = 0;  ///< As a person would have waited, slow motion and all.
    int objects = 0;    ///< Alive in the last frame.

    float frameMsP99 = 0;  ///< Processor time for the simulation and the draw list.
    int drawCalls = 0;     ///< These two are the most in any frame.
    int triangles = 0;

    std::string JsonLine() const;
    /// "snake, level 3, seed 7": all it takes to play the attempt again.
    std::string Name() const;
};

}  // namespace Tarvo::Playtest
