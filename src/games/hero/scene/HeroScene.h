/*
 * One call that puts together the whole playable Hero scene.
 */
#pragma once

namespace HeroGame {

void BuildScene();

}
