#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "gameplay/DeadZone.h"

namespace Tarvo {

/// Stands still, takes aim at a player who comes near, and shoots. Its object has a Body and the tag "Enemy".
class ArcherEnemy final : public Component, public Mortal {
public:
    static constexpr int kLayer = 13;

    Ref<Animator> animator;
    Ref<Object> shootPos;
    Ref<MeshView> mr;
    std::array<Material, 2> materials;  ///< Living and dead.
    Ref<Collider> collider;

    float shootReload = 3;    ///< Seconds from taking aim to the shot.
    float shootDelay = 0.5f;  ///< Seconds that the arrow waits at the bow.
    float fieldOfView = 5;    ///< The distance within which it takes aim.
    bool isAutoShoot = true;  ///< Off in a troop, which gives the word itself.
    bool isAiming = false;
    bool isAlive = true;

    void Shoot();
    void OnDie() override;
    void Revive();

    void OnFrame() override;

private:
    Routine ShootCO() const;

    float nextShootTime_ = 0;
};

}  // namespace Tarvo
