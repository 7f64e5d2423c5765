#pragma once

#include "engine/scene/Object.h"

namespace LootChestSample {
using namespace Tarvo;

/// A solid chest that faces +z, with its animator and its burst of coins.
Object& AddChest(Vec3 at, Color paint);

}  // namespace LootChestSample
