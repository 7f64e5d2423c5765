#pragma once

#include <array>

#include "framework/MiniGame.h"
#include "games/draw/DrawControl.h"
#include "games/draw/DrawShooter.h"

namespace Tarvo {

/// The player draws a shield in the menu, then fights a duel from behind it. The first gunman to be hit loses.
class DrawShooterGameManager final : public Singleton<DrawShooterGameManager, MiniGame> {
public:
    /// The order of `vcams`.
    enum Views { kDrawingView, kDuelView, kHitView, kEndView };

    Ref<Object> bg;  ///< The backdrop of the drawing, which gives way to `enviroments`.
    /// The player's gunman, then the computer's.
    std::array<Ref<DrawShooterGame::DrawShooter>, 2> Players;
    Ref<Tarvo::DrawControl> DrawControl;
    int ink = 500;  ///< Pixels of stroke.

    DrawShooterGameManager();

    /// A gunman is down, though the phase may not say so yet.
    bool IsDecided() const { return Players[0]->IsDown() || Players[1]->IsDown(); }
    /// Sets the gunmen going after a short pause.
    Routine GameBeginCO() const;

    void OnStart() override;

private:
    void GameBegin() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
