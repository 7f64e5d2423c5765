#pragma once

#include "engine/scene/Object.h"

namespace JelvoGame {

using namespace Tarvo;

/// Ice round the edges of the screen, beneath the other panels; hidden.
Object& AddFrost(Object& canvas);
void AddBonusWheel(Object& canvas);

}  // namespace JelvoGame
