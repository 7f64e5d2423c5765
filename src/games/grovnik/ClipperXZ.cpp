/*
 * Looks for sand with a single line cast against the terrain's surface layer, and repeats the cut
 * in physics steps.
 */
#include "games/grovnik/ClipperXZ.h"

#include "engine/physics/Physics.h"

namespace GrovnikGame {

bool ClipperXZ::FeelsSand(const Object& digger, float height) const {
    // With a diameter of 3 the line ends 2 units ahead.
    const Vec3 from = digger.Position() + kUp * height - digger.Forward();
    const Physics::Query sand{.layers = Physics::LayerBits(DestructibleTerrain::kSurfaceLayer)};
    return Physics::Linecast(from, from + digger.Forward() * diameter, sand).has_value();
}

void ClipperXZ::OnPhysicsStep() {
    if (isRealTime) Clip();
}

}  // namespace GrovnikGame
