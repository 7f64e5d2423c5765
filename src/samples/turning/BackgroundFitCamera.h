#pragma once

#include "engine/scene/Object.h"

namespace TurningSample {

using namespace Tarvo;

/// Places and scales a unit quad so that it fills the view. Turn it as the camera is turned.
class BackgroundFitCamera final : public Component {
public:
    float distanceToCamera = 40;

    void OnCreate() override;
};

}  // namespace TurningSample
