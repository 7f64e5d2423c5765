#include "samples/turning/BackgroundFitCamera.h"

#include "engine/render/Camera.h"

namespace TurningSample {

void BackgroundFitCamera::OnCreate() {
    const Camera& camera = Camera::Main();
    Owner().SetPosition(camera.Owner().LocalPosition() + camera.Owner().Forward() * distanceToCamera);
    // The view knows the field of view in use, which is wider than the camera's own on a narrow screen.
    Owner().SetLocalScale(Vec3(2.0f * camera.CurrentView().HalfSizeAt(distanceToCamera), 1));
}

}  // namespace TurningSample
