#pragma once

#include "framework/MiniGame.h"

namespace Tarvo {

/// A physics toy: flip a ragdoll to the finish. A miss is no failure, only a reload.
class DunkGameManager final : public Singleton<DunkGameManager, MiniGame> {
public:
    std::vector<Gradient> gradients;  ///< Each level always has the same one of these skies.

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
