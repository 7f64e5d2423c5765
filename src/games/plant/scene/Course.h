#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "games/plant/PlantGameManager.h"

namespace PlantGame {
using namespace Tarvo;

inline constexpr int kLanes = 3;
inline constexpr float kLaneWidth = 2;
inline constexpr float kFinishZ = PlantGameManager::kTrackLength;
inline constexpr Vec3 kArenaCenter{0, 0, kFinishZ + 7.5f};
inline constexpr float kArenaRadius = 7.4f;

/// Where the fighters line up, relative to the arena's centre. The weeds stand opposite, in the same order.
inline constexpr std::array<Vec3, 7> kFormation{{{-0.9f, 0, -3.8f},
                                                 {0.9f, 0, -3.8f},
                                                 {-2.7f, 0, -3.8f},
                                                 {2.7f, 0, -3.8f},
                                                 {0, 0, -5.5f},
                                                 {-1.8f, 0, -5.5f},
                                                 {1.8f, 0, -5.5f}}};

struct Course {
    static constexpr char kPlant = 'o', kWater = '~', kTrap = 'X';

    std::vector<std::string> rows;  ///< Nearest first, a character to a lane.
    int weeds = 1;
    int weedHitPoints = 1;
};

Course ReadCourse(const Json& json);

/// Puts the course's plants, water, traps, finish and weeds under `layout`, and returns the weeds.
std::vector<Ref<PlantEnemy>> LayCourse(Object& layout, const Course& course, Object& bullet);

}  // namespace PlantGame
