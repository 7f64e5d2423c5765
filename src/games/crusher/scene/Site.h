#pragma once

#include "engine/scene/Object.h"

namespace CrusherGame {

using namespace Tarvo;

/// The sky, the town and the fenced yard. Returns the ground, whose top is at y = 0.
Object& AddSite();

/// Someone in a hard hat who cheers a win and sulks at a loss.
void AddWorker(Object& parent, Vec3 at, float yaw, Color shirt);

}  // namespace CrusherGame
