#pragma once

#include "framework/MiniGame.h"
#include "games/hero/Zorero.h"

namespace Tarvo {

/// A survival arena: the hero walks under the finger, its skills fire by themselves, and sooner or later the horde
/// wins. The result is the time survived.
class ZorGameManager final : public Singleton<ZorGameManager, MiniGame> {
public:
    Ref<HeroGame::Zorero> hero;

    ZorGameManager();

    /// True in the menu and while an upgrade is being picked. The fight stands still; game time does not.
    static bool IsPaused() { return Instance().paused; }

private:
    void DressScene() override;
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) override;
    void GameBegin() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
