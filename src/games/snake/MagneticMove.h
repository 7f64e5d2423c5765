#pragma once

#include "engine/physics/CapsuleCollider.h"
#include "games/snake/Crawler.h"

namespace SnakeGame {

/// A crawler for curved ground: instead of making quarter turns it leans a little in every frame toward the normal of
/// the nearest surface. It knows nothing of phases, items or traps.
class MagneticMove final : public Crawler {
public:
    static constexpr float SPHERECAST_DISTANCE = 5;

    float currentMagneticRotationSpeed = 10;
    Ref<CapsuleCollider> collider;  ///< Gives the casts their radius, which must stay clear of the ground.
    std::optional<Hit> closestSphereCastHit;

    void Move(Vec2 dir) override;
    void BodysMove() const;
    void MagneticRotate();
    /// Upright on the nearest surface, or the identity with none in reach.
    Quat GetMagneticRotation();

    void OnFrame() override;
};

}  // namespace SnakeGame
