/*
 * Paints all lit bars alike: far for one, near for two or three.
 */
#include "games/grovnik/SensorUI.h"

namespace Tarvo {

void SensorUI::OnFrame() {
    if (state < 0 || state > kBars) return;
    const auto& [off, far, near] = colors;
    const Color lit = state == 1 ? far : near;
    for (int bar = 0; bar < kBars; ++bar) mrs[bar]->material.color = bar < state ? lit : off;
}

}  // namespace Tarvo
