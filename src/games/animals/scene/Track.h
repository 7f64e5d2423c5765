#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/storage/Json.h"

namespace AnimalsGame {
using namespace Tarvo;

inline constexpr int kLanes = 5;
inline constexpr int kMiddleLane = kLanes / 2;
inline constexpr float kLaneWidth = 2;
inline constexpr float kTrackWidth = kLanes * kLaneWidth;

struct Track {
    static constexpr std::string_view kStray = "?";

    std::vector<std::string> rows;

    static float RowZ(int row) { return 11 + 7 * static_cast<float>(row); }
    float FinishZ() const { return RowZ(Count(rows)); }
};

Track ReadTrack(const Json& json);

/// The hurdles, the strays, the finish, and beyond it a wall of presents for each animal that could get there.
/// Returns where the last of them stands.
float AddTrack(const Track& track, const Object& animalTemplate, int lineAtStart);

}  // namespace AnimalsGame
