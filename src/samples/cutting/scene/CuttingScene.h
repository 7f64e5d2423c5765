/*
 * Declares the one call that sets up the cutting scene.
 */
#pragma once

namespace CuttingSample {

void BuildScene();

}
