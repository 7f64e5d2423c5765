#pragma once

#include "engine/render/Material.h"
#include "framework/MiniGame.h"

namespace Tarvo {

/// The base of the puzzles' managers, which can present one object of the level at a showcase point.
class ShowcaseGame : public MiniGame {
public:
    Ref<Object> levelHolder;  ///< The parent that a presented object is left under.
    Material material;        ///< Its new look.
    Ref<Object> posModel;     ///< The showcase point, active while something is on show.

    /// Takes five seconds, puts the object back and returns to camera 0. Its grandparent does a twirl.
    void ShowModel(Object& t) { StartRoutine(ShowModelCO(t)); }

protected:
    using MiniGame::MiniGame;

    /// Shrinks the object and lets it grow back while it turns, in half a second.
    static void Twirl(Object& object, float degrees);

private:
    Routine ShowModelCO(Ref<Object> t);
};

}  // namespace Tarvo
