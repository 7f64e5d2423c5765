/*
 * Declares the function that builds the loot chest sample's scene.
 */
#pragma once

namespace LootChestSample {

void BuildScene();

}
