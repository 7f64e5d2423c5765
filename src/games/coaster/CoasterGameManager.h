#pragma once

#include "framework/MiniGame.h"
#include "games/coaster/Coaster.h"

namespace Tarvo {

/// A roller coaster that is won by gathering carts: as many, besides the head, as the layout has lying loose.
class CoasterGameManager final : public Singleton<CoasterGameManager, MiniGame> {
public:
    Ref<Cart> cartHead;
    Ref<Coaster> coaster;  ///< Disabled until play begins.
    int goal = 0;

    CoasterGameManager() : Singleton({.keepsScore = true}) { gravity = 10; }

private:
    void GenerateLevel() override;
    void GameBegin() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
