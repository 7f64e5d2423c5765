#pragma once

#include <optional>
#include <vector>

#include "engine/storage/Json.h"
#include "gameplay/paths/BezierPath.h"

namespace CoasterGame {
using namespace Tarvo;

struct TrackPlan {
    Color color;
    std::vector<Vec2> points;  ///< Distance from the middle and height, at even steps round it.
    std::optional<int> loop;   ///< The point that a loop follows.

    /// Closed, upright and a little banked.
    BezierPath Path() const;
};

struct Layout {
    std::vector<float> racks;  ///< Shares of each quarter of a track.
    std::vector<TrackPlan> tracks;
};

Layout ReadLayout(const Json& json);

}  // namespace CoasterGame
