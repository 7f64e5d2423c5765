#pragma once

#include "gameplay/terrain/CircleBrush.h"

namespace GrovnikGame {
using namespace Tarvo;

/// The sand brush: cuts once when it starts and, if `isRealTime` is set, in every physics step after that.
class ClipperXZ final : public CircleBrush {
public:
    /// Whether there is sand on a line one diameter long that starts a unit behind the digger, at this height above its
    /// origin. It reaches past the rim of the cut only for diameters of about 2 and more.
    bool FeelsSand(const Object& digger, float height) const;

    void OnStart() override { Clip(); }
    void OnPhysicsStep() override;
};

}  // namespace GrovnikGame
