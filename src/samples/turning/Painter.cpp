/*
 * Turns a square of screen pixels into a brush that the subject stamps on itself as the camera
 * sees it.
 */
#include "samples/turning/Painter.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace TurningSample {

void Painter::Paint() {
    PaintAt(Pointer::Position());
}

void Painter::PaintAt(Vec2 pixel) {
    // A brush of 50 at pixel (100, 100) begins at (75, 75), which on an 800 by 600 screen is
    // (0.094, 0.125).
    const Vec2 corner = (pixel - brushSize / 2) / Screen::Size();
    const Vec2 size = brushSize / Screen::Size();
    const View view = mainCamera->CurrentView();
    // The view-projection times this pose leaves the projection alone, as the view part cancels
    // out.
    const Mat4 cameraToWorld = PoseMatrix(view.position, view.rotation);
    subject->RenderUVSpace({.texture = brushTexture,
                            .color = color,
                            .rect = {corner, size},
                            .clamp = {glm::max(corner, 0.0f), glm::min(corner + size, 1.0f)},
                            .modelView = glm::inverse(cameraToWorld) * subject->Owner().WorldMatrix(),
                            .projection = view.viewProjection * cameraToWorld});
}

}  // namespace TurningSample
