#pragma once

#include "engine/scene/Object.h"

namespace DiggerGame {

using namespace Tarvo;

/// Templates of what the drill comes upon, and of what it makes of it.
Object& AddItemTemplate();
Object& AddBombTemplate();
Object& AddBlastTemplate();
Object& AddBlockTemplate();

}  // namespace DiggerGame
