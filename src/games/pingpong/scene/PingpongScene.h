/*
 * Offers one call, without arguments or result, for the scene.
 */
#pragma once

namespace PingpongGame {

void BuildScene();

}
