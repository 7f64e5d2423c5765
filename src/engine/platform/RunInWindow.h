#pragma once

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace Tarvo {

/// Plays a started engine in a window until that is closed, or until `options.frames` have been drawn.
void RunInWindow(Engine& engine, const WindowOptions& options);

}  // namespace Tarvo
