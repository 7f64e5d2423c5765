#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace VantileGame {
using namespace Tarvo;

/// A cube's four sides in its own frame, by index: left, right, back, front. Opposite sides differ in the lowest bit.
inline constexpr std::array kSides{kLeft, kRight, kBack, kForward};

}  // namespace VantileGame
