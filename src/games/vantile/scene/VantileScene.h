/*
 * Declares the one call that sets this scene up.
 */
#pragma once

namespace VantileGame {

void BuildScene();

}
