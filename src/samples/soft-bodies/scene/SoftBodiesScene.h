/*
 * Declares the function that builds the soft bodies sample's scene.
 */
#pragma once

namespace SoftBodiesSample {

void BuildScene();

}
