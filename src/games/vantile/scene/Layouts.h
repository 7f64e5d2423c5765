#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/storage/Json.h"
#include "games/vantile/Side.h"

namespace VantileGame {

/// The directions in which an arrow can point, in the order of the letters "LRDUBF" of a layout.
inline constexpr std::array kArrows{kLeft, kRight, kDown, kUp, kBack, kForward};

struct CubePlan {
    Vec3 position;             ///< From the middle of the block.
    int arrow;                 ///< An index into kArrows.
    std::vector<Vec3> chains;  ///< The directions of the neighbours that it chains.
};

struct Layout {
    std::string name;
    std::vector<CubePlan> cubes;

    /// Of the sphere that the block sweeps as it turns.
    float Radius() const;
};

/// Rejects a layout with a chain that could never come undone.
Layout ReadLayout(const Json& json);
std::vector<Layout> LoadLayouts();

}  // namespace VantileGame
