/*
 * Draws a line from a chain's starting place to its present one, hidden while they are closer than
 * minDist.
 */
#include "games/vantile/VCubeLock.h"

namespace VantileGame {

void VCubeLock::OnStart() {
    lineRenderer_ = Owner().Get<Line>();
    // Two levels up: past the cube to the layout.
    block_ = Owner().Parent()->Parent();
    oriPos_ = block_->PointToLocal(Owner().Position());
}

void VCubeLock::OnFrame() {
    const Vec3 home = block_->PointToWorld(oriPos_);
    lineRenderer_->points = {home, Owner().Position()};
    lineRenderer_->SetEnabled(Distance(home, Owner().Position()) >= minDist);
}

}  // namespace VantileGame
