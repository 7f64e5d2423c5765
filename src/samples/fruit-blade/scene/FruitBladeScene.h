/*
 * Declares the one call that sets up the fruit blade scene.
 */
#pragma once

namespace FruitBladeSample {

void BuildScene();

}
