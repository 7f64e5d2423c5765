#pragma once

#include "games/jelvo/JelvoGameManager.h"

namespace JelvoGame {

using namespace Tarvo;

/// The solver, and the templates and colours of the blobs.
void AddBlobs(JelvoGameManager& manager);
void AddBoss(JelvoGameManager& manager);

}  // namespace JelvoGame
