#pragma once

#include <functional>

#include "engine/render/DrawList.h"

namespace Tarvo {

/// Fills the list with the running scene as its cameras see it. Call it from the `draw` callback of Engine::RunFrame.
void BuildDrawList(DrawList& list);

/// Has `add` called with the screen's list at the end of every BuildDrawList, until the engine shuts down. This is how
/// modules above this one draw over the world.
void AddOverlaySource(std::function<void(DrawList&)> add);

}  // namespace Tarvo
