#pragma once

#include "engine/navigation/WalkArea.h"
#include "framework/MiniGame.h"

namespace Tarvo {

/// A walk to the finish through archer fire. The score counts the archers killed and is paid out as coins. Camera 0
/// follows the play and camera 1 shows a win.
class ShieldGameManager final : public Singleton<ShieldGameManager, MiniGame> {
public:
    Ref<WalkArea> walkArea;

    ShieldGameManager() : Singleton({.keepsScore = true, .restartKeyResetsTime = false}) {}

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
