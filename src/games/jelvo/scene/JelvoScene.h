/*
 * Declares the one call that sets up the game's scene.
 */
#pragma once

namespace JelvoGame {

void BuildScene();

}
