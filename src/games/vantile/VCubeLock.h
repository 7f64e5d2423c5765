#pragma once

#include "engine/effects/Line.h"

namespace VantileGame {
using namespace Tarvo;

/// On a chain's visual, a child of its cube: draws the chain stretched back to where it began when the cube is pulled
/// out of its place in the block.
class VCubeLock final : public Component {
public:
    float minDist = 0.1f;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Line> lineRenderer_;
    Ref<Object> block_;
    Vec3 oriPos_;  ///< In the block's space, so that turning the block stretches nothing.
};

}  // namespace VantileGame
