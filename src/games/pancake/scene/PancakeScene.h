/*
 * Declares the call that builds the pancake game's whole scene.
 */
#pragma once

namespace PancakeGame {

void BuildScene();

}
