/*
 * Declares the one call that puts the marquee scene together.
 */
#pragma once

namespace MarqueeGame {

void BuildScene();

}
