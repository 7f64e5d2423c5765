#pragma once

#include "engine/scene/Object.h"

namespace ShieldGame {

/// The knight and the archers are this much larger than the stock figure, to read well from above.
inline constexpr float kFigureScale = 1.2f;
/// Arrows and the thrown shield fly this high, over hedges and battlements.
inline constexpr float kFlightHeight = 1.2f;

/// The player with walker, shield and effects. The health and energy bars go under `widgets`.
Tarvo::Object& AddKnight(Tarvo::Vec3 position, Tarvo::Object& widgets);

}  // namespace ShieldGame
