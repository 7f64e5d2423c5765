#pragma once

#include "engine/scene/Object.h"
#include "games/match/scene/Layouts.h"

namespace MatchGame {

inline constexpr int kPickLayer = 8;
inline constexpr int kSurfaceLayer = 9;
/// Loose objects float at this height, where the drag surface is.
inline constexpr float kCarryHeight = 0.62f;

/// An inactive layout: the mat, two columns of containers with an aisle between them, and the objects in front.
Object& AddLayout(const Layout& layout);

}  // namespace MatchGame
