/*
 * Keeps the live cameras in the order in which they were enabled, picks the main one from them,
 * and converts between pixels and the world. The conversions and the drawing share CurrentView, so
 * a point is picked where it is drawn. Main also has the CameraDirector prepare the camera, while
 * FindMain only looks and changes nothing.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/CameraDirector.h"
#include "engine/scene/Scene.h"

namespace Tarvo {
namespace {

/// The shape of screen that scenes are framed for.
constexpr float kFramedAspect = Screen::kWidth / Screen::kDefaultHeight;

struct LiveCameras : std::vector<Ref<Camera>> {};

// Tries the live cameras, then those of the scene, and adds one only when both searches fail, so
// repeated calls do not pile up cameras.
Camera& FindOrAddMain() {
    if (const Ref<Camera> live = Camera::FindMain()) return *live;
    // While a scene is being built, its cameras are not live yet.
    for (const Ref<Camera>& camera : Scene::FindAll<Camera>()) {
        if (!camera->target) return *camera;
    }
    return Scene::Add("Camera").Add<Camera>();
}

}  // namespace

Camera& Camera::Main() {
    Camera& main = FindOrAddMain();
    Service<CameraDirector>().Prepare(main);
    return main;
}

Ref<Camera> Camera::FindMain() {
    // OnEnable appends, so the search from the back meets the camera enabled last first.
    for (auto camera = All().rbegin(); camera != All().rend(); ++camera) {
        if (!(*camera)->target) return *camera;
    }
    return nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return Service<LiveCameras>();
}

void Camera::OnEnable() {
    Service<LiveCameras>().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<LiveCameras>(), Ref<Camera>(this));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 place = CurrentView().PlaceOf(point);
    // The view's places run from -1 to 1. On a picture 200 pixels wide, place 0.5 becomes 1.5 *
    // 0.5 * 200 = 150, and ScreenToWorld turns 150 back into 0.5.
    return {(Vec2(place) + 1.0f) * 0.5f * PixelSize(), place.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDepth) const {
    return CurrentView().PointAt(Vec2(pixelAndDepth) / PixelSize() * 2.0f - 1.0f, pixelAndDepth.z);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const View view = CurrentView();
    const Vec2 place = pixel / PixelSize() * 2.0f - 1.0f;
    // In perspective halfSize is measured at distance 1, hence the z of 1. Orthographic rays are
    // all parallel.
    const Vec3 ahead = orthographic ? kForward : Normalized(Vec3(place * view.halfSize, 1));
    return {view.PointAt(place, nearClip), view.rotation * ahead};
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

View Camera::CurrentView() const {
    const float aspect = Aspect();
    float halfHeight = orthographic ? orthographicSize : std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2);
    // Keeps the width of the framed shape. At an aspect of 0.45 against 0.5625 the height grows by
    // 1.25, and 0.45 * 1.25 gives the framed width again. Targets keep the height they ask for.
    if (!target && aspect < kFramedAspect) halfHeight *= kFramedAspect / aspect;

    View view{.position = Owner().DrawPosition(),
              .rotation = Owner().DrawRotation(),
              .halfSize = {halfHeight * aspect, halfHeight},
              .orthographic = orthographic,
              .nearClip = nearClip,
              .farClip = farClip};
    view.viewProjection = view.ProjectionUpTo(farClip);
    return view;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Pixels().width, target->Pixels().height) : Screen::Size();
}

}  // namespace Tarvo
