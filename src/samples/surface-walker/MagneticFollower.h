#pragma once

#include "engine/scene/Object.h"

namespace SurfaceWalkerSample {
using namespace Tarvo;

/// Keeps its object behind and above a target, whichever way up that is.
class MagneticFollower final : public Component {
public:
    Ref<Object> target;
    float dampPosition = 100, dampRotation = 100;  ///< In 1/s.
    float height = 1, distance = 5;

    void OnEnable() override { RequireTarget(); }
    void OnStart() override { RequireTarget(); }
    void OnLateFrame() override;

private:
    void RequireTarget();
};

}  // namespace SurfaceWalkerSample
