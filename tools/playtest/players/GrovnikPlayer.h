#pragma once

#include <optional>
#include <vector>

#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Combs the field without knowing what lies where, keeps clear of the squad once the sensor has shown it, and attacks
/// when it is the stronger. To lose, it makes straight for the squad.
class GrovnikPlayer final : public ScriptedPlayer {
private:
    Routine Play() override;

    /// Holds its course for a moment, and no longer than it takes to react if the sensor lights.
    Routine WatchTheSensor();
    /// A friend who has come to light or else the nearest spot still to be dug, if the way there is safe.
    std::optional<Vec3> NextSpot() const;
    void SteerToward(Vec3 place);

    std::vector<Vec3> undug_;
    bool squadSensed_ = false;
};

}  // namespace Tarvo::Playtest
