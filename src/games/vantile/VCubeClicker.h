#pragma once

#include "games/vantile/VCube.h"

namespace Tarvo {

/// The game's one move: a tapped cube flies out along its arrow, unless something is in its way or a chain holds it.
/// It must run after the manager, whose start of play resets the score that the first tap adds to.
class VCubeClicker final : public Component {
public:
    Ref<Object> selectBox;  ///< Shown on whatever is in the way. It has no collider.
    float outDura = 0.5f, backDura = 0.25f;

    /// Bumps a cube out and back.
    Routine MoveBackCO(Ref<VantileGame::VCube> cube) const;

    void OnFrame() override;

private:
    void Tap(Object& tapped);
    static void Release(VantileGame::VCube& cube);
    Routine HighlightCO() const;
};

}  // namespace Tarvo
