#pragma once

#include "engine/scene/Object.h"
#include "games/coaster/scene/Layouts.h"

namespace CoasterGame {

/// Fills a layout's object with its two tracks, the gate between them, and loose carts and traps along both.
void AddTracks(Object& parent, const Layout& layout);

}  // namespace CoasterGame
