#pragma once

#include "engine/scene/Object.h"

namespace PullupsGame {

using namespace Tarvo;

/// An open-air gym by the sea, with its onlookers. The mat's top is at y = 0, round the origin.
void AddBeach();
/// The frame, with its bar along x through this point.
void AddBar(Vec3 middle);

}  // namespace PullupsGame
