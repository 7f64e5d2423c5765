#pragma once

#include <vector>

#include "games/grovnik/ClipperXZ.h"
#include "games/grovnik/DigTrooper.h"

namespace Tarvo {

/// Jumps out of the sand, falls in with the soldier, and digs with a brush of its own.
class SoliderFollower final : public DigTrooper {
public:
    Ref<Object> psSand;                   ///< Active while it digs.
    std::vector<Ref<Object>> transforms;  ///< Its bodies, each with an Animator and a ShootAgent below it.

    GrovnikGame::ClipperXZ& Brush() const { return *Owner().Get<GrovnikGame::ClipperXZ>(); }
    bool DetectSand() const;
    void SwitchTransform(int index);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Tarvo
