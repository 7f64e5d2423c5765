/*
 * Declares the single call that sets up the crusher game's scene.
 */
#pragma once

namespace CrusherGame {

void BuildScene();

}
