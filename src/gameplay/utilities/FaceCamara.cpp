/*
 * Copies the main camera's rotation in OnFrame, so the object lies parallel to the view instead of
 * aiming at the camera's position.
 */
#include "gameplay/utilities/FaceCamara.h"

#include "engine/render/Camera.h"

namespace Tarvo {

void FaceCamara::OnFrame() {
    Owner().SetRotation(Camera::Main().Owner().Rotation());
}

}  // namespace Tarvo
