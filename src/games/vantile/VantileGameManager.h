#pragma once

#include "framework/ShowcaseGame.h"

namespace Tarvo {

/// A puzzle that cannot be lost: send every cube of a block out along its arrow. A layout's children are its cubes.
class VantileGameManager final : public Singleton<VantileGameManager, ShowcaseGame> {
public:
    int goal = 0;  ///< The number of cubes in the level.

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
