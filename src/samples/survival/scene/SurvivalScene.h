/*
 * Declares the one call that fills the scene with the survival sample.
 */
#pragma once

namespace SurvivalSample {

void BuildScene();

}
