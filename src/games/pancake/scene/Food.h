#pragma once

#include <string>
#include <vector>

#include "engine/shapes/Model.h"

namespace PancakeGame {
using namespace Tarvo;

inline constexpr float kPieceWidth = 1.4f;
/// A new piece slides 1 above the third piece down, so much thicker ones would brush the stack.
inline constexpr float kPieceHeight = 0.2f;

/// The look of one piece, centred on its origin.
struct Food {
    std::string name;
    MeshPtr whole, rightHalf, leftHalf;
};

const std::vector<Food>& Breads();
const std::vector<Food>& Pancakes();

}  // namespace PancakeGame
