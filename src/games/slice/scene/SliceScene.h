/*
 * Declares the entry point that builds the slicing game's scene.
 */
#pragma once

namespace SliceGame {

void BuildScene();

}
