/*
 * Declares BuildScene, a free function without arguments or a result.
 */
#pragma once

namespace SurfaceWalkerSample {

void BuildScene();

}
