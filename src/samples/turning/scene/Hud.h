#pragma once

#include "samples/turning/Workshop.h"

namespace TurningSample {

/// The canvas with its tool groups, state buttons and evaluation panel, all wired to the workshop.
void AddHud(Workshop& workshop);

}  // namespace TurningSample
