#pragma once

#include <optional>

#include "framework/Singleton.h"

namespace RouletteGame {

using namespace Tarvo;

/// The human shooter's aim: a drag moves the reticle, and this object stays under it, out in the world.
class RouletteAim final : public Singleton<RouletteAim> {
public:
    static constexpr float kDepth = 10;  ///< Ahead of the camera.

    Ref<Object> aimUI;   ///< The reticle.
    float scale = 0.5f;  ///< Its pixels per pixel of drag.
    bool activated = true;

    void OnFrame() override;

private:
    std::optional<Vec2> lastPos_;  ///< The finger at the last press.
    Vec3 initPos_;                 ///< The reticle at the last press.
};

}  // namespace RouletteGame
