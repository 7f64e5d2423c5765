/*
 * Scatters the spawners and the squad over the field, and paces the end of an attempt up to its
 * result.
 */
#include "games/grovnik/DigGameManager.h"

#include "engine/core/Random.h"
#include "framework/TimeManager.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {

void DigGameManager::GenerateLevel() {
    if (Debug) return;
    for (int i = 0; i < goal; ++i) spawnerPrefab->SpawnAt(RandomSpot(), spawnerPrefab->Rotation());
    enemyPrefab->SetPosition(RandomSpot());
}

// The y of `size` is the extent along z.
Vec3 DigGameManager::RandomSpot() const {
    const float x = Random().Float(0, size.x);
    return {x, 0, Random().Float(0, size.y)};
}

Routine DigGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    if (Won()) {
        co_await Seconds(2);
        PlayConfetti();
        // Counted in real time, so a changed time scale cannot stretch this wait before the scale
        // is reset.
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    } else {
        co_await Seconds(1);
    }
    ShowResult();
}

}  // namespace Tarvo
