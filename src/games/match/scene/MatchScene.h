/*
 * Declares the single call that builds the whole matching scene.
 */
#pragma once

namespace MatchGame {

void BuildScene();

}
