#pragma once

#include "engine/scene/Object.h"
#include "games/vantile/scene/Layouts.h"

namespace VantileGame {

/// A cube that points up, with all its chains hidden.
Object& AddCubeTemplate();

/// An inactive child of `block` that holds the layout's cubes and nothing else. `block` must not be turned yet.
Object& AddLayout(Object& block, const Layout& layout, const Object& cubeTemplate);

/// The hidden frame that marks a cube that is in the way.
Object& AddSelectBox(Object& block);

}  // namespace VantileGame
