#pragma once

#include "art/figure/Figure.h"

namespace SliceGame {
using namespace Tarvo;

/// The juice stall's awning, the shore behind it and the light. Returns the customer who waits beside the blender.
Art::Figure& AddBeach();

}  // namespace SliceGame
