#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// Fires for show while its object is active: the shots hit nothing.
class ShootAgent final : public Component {
public:
    static constexpr int kPooledShot = 0;

    Ref<Object> shootPos;     ///< The muzzle.
    float shootDelay = 0.5f;  ///< Seconds between shots.
    Vec3 dir;
    float speed = 20;

    void OpenFire(Vec3 direction);

    void OnStart() override;
    void OnFrame() override;

private:
    float lastShoot_ = 0;
};

}  // namespace Tarvo
