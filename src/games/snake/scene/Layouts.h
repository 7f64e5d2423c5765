#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/storage/Json.h"

namespace SnakeGame {

using namespace Tarvo;

/// Blocks are made of cubic cells, this many unit tiles wide. A step of only one tile would be within reach of the
/// snake's ground probe, and it would drop down it instead of crawling.
inline constexpr float kCellSize = 2;

inline constexpr std::array kNormals{kUp, kDown, kLeft, kRight, kBack, kForward};

struct Tile {
    Vec3 center, normal;

    /// Turns up to the normal, and the other two axes along the tile's edges.
    Quat Rotation() const { return LookRotation(normal.z == 0 ? kForward : kUp, normal); }
    bool operator==(const Tile&) const = default;
};

/// A block, centred on the origin because turns and the camera swing about that.
struct Layout {
    std::string name;
    Color color;
    std::vector<Vec3> cells;  ///< Their centres.
    std::vector<Tile> tiles;
    Tile start;  ///< On top.
    std::vector<Tile> apples, traps;

    /// Not to be asked of a point on a cell's boundary.
    bool IsSolid(Vec3 point) const;
};

Layout ReadLayout(const Json& json);
std::vector<Layout> LoadLayouts();

}  // namespace SnakeGame
