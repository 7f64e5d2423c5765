#pragma once

#include "engine/scene/Object.h"

namespace DiggerGame {

using namespace Tarvo;

/// The inactive parent of the sculptures. When it is shown, it moves to where the train has stopped.
Object& AddSculptures();

}  // namespace DiggerGame
