#pragma once

#include <optional>

#include "engine/routines/Routine.h"

namespace Tarvo::Playtest {

/// Runs one routine between frames, outside the scene, where it cannot disturb the order of the game's own.
class Script {
public:
    /// Drops the routine before it.
    void Start(Routine routine);
    /// Call before every frame.
    void Advance();

private:
    std::optional<Routine> routine_;
    Wait wait_;
};

}  // namespace Tarvo::Playtest
