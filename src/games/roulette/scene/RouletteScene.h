/*
 * Declares the one call that builds the whole roulette scene.
 */
#pragma once

namespace RouletteGame {

void BuildScene();

}
