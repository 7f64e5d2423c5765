#pragma once

#include "engine/render/Material.h"
#include "framework/MiniGame.h"

namespace Tarvo {

/// A puzzle that cannot be lost: send every cube of a block out along its arrow. A layout's children are its cubes.
class VantileGameManager final : public Singleton<VantileGameManager, MiniGame> {
public:
    int goal = 0;  ///< The number of cubes in the level.

    /// What ShowModel works with: the parent it moves the model to, the model's new look, and the place on show.
    Ref<Object> levelHolder;
    Material material;
    Ref<Object> posModel;

    /// Presents an object for a few seconds and puts it back. It needs a grandparent, which does a twirl.
    void ShowModel(Object& t) { StartRoutine(ShowModelCO(t)); }

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;
    Routine ShowModelCO(Ref<Object> t);
};

}  // namespace Tarvo
