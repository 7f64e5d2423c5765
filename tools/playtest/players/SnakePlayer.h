#pragma once

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Crawls to the apples round the saws, or to the saws round the apples, in straight runs with a pause between them.
class SnakePlayer final : public ScriptedPlayer {
private:
    Routine Play() override;

    /// Holds a drag along `heading` until the snake is about at `goal` on a face with that normal.
    Routine Crawl(Vec3 heading, Vec3 goal, Vec3 goalNormal);
};

}  // namespace Tarvo::Playtest
