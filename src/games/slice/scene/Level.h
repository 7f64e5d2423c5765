#pragma once

#include "games/slice/scene/Layouts.h"

namespace SliceGame {

/// A fruit that hangs still until it is cut, on a new child.
Sliceable& AddFruit(Object& parent, const FruitKind& kind, float area);
/// The fruits, gates and bumpers of a layout, under a new, inactive object.
Object& AddLevel(const Layout& layout);
/// Puts a splash of each kind's colour into a new GoPool.
void AddSplashPool();

}  // namespace SliceGame
