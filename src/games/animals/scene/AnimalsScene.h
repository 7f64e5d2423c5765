/*
 * Declares the one call that builds the whole animals scene.
 */
#pragma once

namespace AnimalsGame {

void BuildScene();

}
