/*
 * Offers the one call that sets up the shield game's scene.
 */
#pragma once

namespace ShieldGame {

void BuildScene();

}
