#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// Sends out a ball at intervals during play.
class BallSpawner final : public Component {
public:
    Vec3 velocity;
    float dura = 2;  ///< Seconds between balls.
    float nextSpawnTime = 0;
    Ref<Object> ballPrefab;  ///< A Body with a MeshView.
    std::vector<Material> materials;

    void OnFrame() override;
};

}  // namespace Tarvo
