#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Environment.h"

namespace GiantGame {

using namespace Tarvo;

/// The car starts at z = 0. The road up to the run-up's end has only what the layout parks there.
inline constexpr float kRunUp = 30;
inline constexpr float kSlotSpacing = 15;
/// From the finish line to the giant's toes: a full column fits in between, and a lone car still slides that far.
inline constexpr float kGiantGap = 19;
inline constexpr float kRoadHalfWidth = 4;

namespace Layer {
inline constexpr int kGround = 0, kPlayer = 8, kCars = 9, kTraps = 10, kGiant = 11, kDebris = 12, kZone = 13;
}

struct Saw {
    float z = 0, speed = 0;
};

struct Layout {
    std::string name;
    Environment sky;
    bool voxels = false;  ///< Which of the two giants waits at the end.
    bool intro = false;
    std::vector<Color> colors;  ///< The robot takes one of them; the ape has its fur and its face.
    int slots = 0;
    std::vector<Vec2> parked;  ///< x and z of the cars that are there whatever the slots hold.
    std::vector<Saw> saws;

    float LevelLength() const { return static_cast<float>(slots + 1) * kSlotSpacing; }
    float FinishZ() const { return kRunUp + LevelLength() + kSlotSpacing / 2; }
    float GiantZ() const { return FinishZ() + kGiantGap; }
};

std::vector<Layout> LoadLayouts();

}  // namespace GiantGame
