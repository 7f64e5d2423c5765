#pragma once

#include "engine/scene/Object.h"

namespace SurvivalSample {
using namespace Tarvo;

/// On the camera: trails the player at the offset it starts with, and orbits it while the middle button is held.
class PlayerFollow final : public Component {
public:
    Ref<Object> PlayerTransform;
    Vec3 cameraOffset;          ///< From the player to the camera.
    float SmoothFactor = 0.5f;  ///< The share of the way that the camera closes in each frame.
    bool LookAtPlayer = false;
    bool RotateAroundPlayer = true;
    bool RotateMiddleMouseButton = true;
    float RotationsSpeed = 5;                            ///< Degrees per unit of "Mouse X" and "Mouse Y".
    float CameraPitchMin = 1.5f, CameraPitchMax = 6.5f;  ///< The band of heights of the offset.

    bool IsRotateActive() const;

    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace SurvivalSample
