/*
 * Declares the one call that builds the whole Digger scene.
 */
#pragma once

namespace DiggerGame {

void BuildScene();

}
