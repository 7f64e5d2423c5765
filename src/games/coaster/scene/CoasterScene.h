/*
 * Declares the one call that builds the coaster game's scene.
 */
#pragma once

namespace CoasterGame {

void BuildScene();

}
