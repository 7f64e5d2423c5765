#pragma once

#include <optional>
#include <vector>

#include "engine/storage/Json.h"
#include "games/dunk/scene/Shuttle.h"

namespace DunkGame {

inline constexpr float kWaterLevel = -3;
inline constexpr float kBalloonRadius = 0.95f;

/// Has a hoop or a raft.
struct Layout {
    std::optional<Course> hoop;
    std::optional<float> raftX;
    std::vector<Course> balloons;
};

Layout ReadLayout(const Json& json);

/// Inactive. A hoop has the children "Target" and "TargetHand".
Object& AddLayout(const Layout& layout);

}  // namespace DunkGame
