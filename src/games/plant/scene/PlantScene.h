/*
 * Declares the call that builds the plant game's whole scene.
 */
#pragma once

namespace PlantGame {

void BuildScene();

}
