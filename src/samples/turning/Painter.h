#pragma once

#include "engine/render/Camera.h"
#include "samples/turning/PaintingController.h"

namespace TurningSample {

/// A square brush on the screen, whose paint sticks to the part of the subject that lies under it.
class Painter final : public Component {
public:
    float brushSize = 50;  ///< The side, in screen pixels.
    Color color;
    Ref<PaintingController> subject;
    TexturePtr brushTexture;
    Ref<Camera> mainCamera;

    /// One stamp at the pointer.
    void Paint();
    void PaintAt(Vec2 pixel);

    void OnCreate() override { mainCamera = Camera::Main(); }
};

}  // namespace TurningSample
