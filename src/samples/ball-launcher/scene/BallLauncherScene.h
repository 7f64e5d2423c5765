/*
 * Declares the one call that sets up the ball launcher scene.
 */
#pragma once

namespace ThreePoint {

void BuildScene();

}
