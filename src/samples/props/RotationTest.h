/*
 * Turns a one-finger drag into a rotation about the axis that lies across the drag as the camera
 * sees it.
 */
#pragma once

#include "engine/render/Camera.h"
#include "gameplay/utilities/TouchUtility.h"

namespace PropsSample {
using namespace Tarvo;

/// Rolls its object under the first finger.
class RotationTest final : public Component {
public:
    float magnitude = 0.2f;  ///< Degrees per pixel.

    void OnFrame() override {
        if (!TouchUtility::Enabled || TouchUtility::TouchCount() == 0) return;
        const Touch touch = TouchUtility::GetTouch(0);
        if (touch.phase != TouchPhase::Moved) return;
        const Object& camera = Camera::Main().Owner();
        // The drag is in screen axes, so the camera's rotation takes it into the world. A 50 pixel
        // drag at 0.2 turns 10 degrees.
        const Vec3 way = camera.Rotation() * Vec3(Normalized(touch.delta), 0);
        Owner().Turn(Cross(way, camera.Forward()), Length(touch.delta) * magnitude);
    }
};

}  // namespace PropsSample
