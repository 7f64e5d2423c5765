/*
 * Offers the single call that builds the whole Grovnik level.
 */
#pragma once

namespace GrovnikGame {

void BuildScene();

}
