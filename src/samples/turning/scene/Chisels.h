#pragma once

#include "samples/turning/Tables.h"

namespace TurningSample {

/// Reads the chisel table and adds a template for each row.
std::vector<ChiselInfo> AddChisels();

}  // namespace TurningSample
