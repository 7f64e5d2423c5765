/*
 * Fills the screen's list with the world, then adds an inset for each face of a reflection probe
 * and for each camera that has a target, and lets the overlay sources add last. The screen's list
 * is begun first because Begin sets its inset count back to zero. Each inset is begun, filled and
 * finished before the next is added, since adding one may move the others in memory.
 */
#include "engine/render/BuildDrawList.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ReflectionProbe.h"

namespace Tarvo {
namespace {

struct OverlaySources : std::vector<std::function<void(DrawList&)>> {};

void AddDrawables(DrawList& list, std::uint32_t layers) {
    for (Drawable* drawable : Drawable::All()) {
        if ((layers >> drawable->Owner().Layer() & 1U) != 0) drawable->Draw(list);
    }
}

void AddWorld(DrawList& list, const Camera& camera) {
    list.Begin(camera.CurrentView(), Environment::Current());
    list.background = camera.background;
    AddDrawables(list, camera.layers);
}

void AddFaces(DrawList& list, const ReflectionProbe& probe) {
    // A copy, so that the changes below stay out of the scene's own environment.
    Environment environment = Environment::Current();
    environment.skyLayout = SkyLayout::Horizon;  // A gradient up each picture would break at the cube's edges.
    environment.shadowDistance = 0;
    for (int face = 0; face < CubeTexture::kFaces; ++face) {
        DrawList& inset = list.AddInset(probe.texture, face);
        inset.Begin(probe.FaceView(face), environment);
        AddDrawables(inset, probe.layers);
        inset.Finish();
    }
}

void AddSkyAlone(DrawList& list) {
    // Overlay sources can still add to this list, and they are culled by this matrix, so it is
    // filled in even with no camera.
    View view;
    view.viewProjection = view.ProjectionUpTo(view.farClip);
    list.Begin(view, Environment::Current());
}

}  // namespace

void BuildDrawList(DrawList& list) {
    if (const Ref<Camera> main = Camera::FindMain()) {
        AddWorld(list, *main);
    } else {
        AddSkyAlone(list);
    }
    for (const Ref<ReflectionProbe>& probe : ReflectionProbe::All()) AddFaces(list, *probe);
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->target) continue;
        DrawList& inset = list.AddInset(camera->target);
        AddWorld(inset, *camera);
        inset.Finish();
    }
    for (const auto& add : Service<OverlaySources>()) add(list);
    list.Finish();
}

void AddOverlaySource(std::function<void(DrawList&)> add) {
    Service<OverlaySources>().push_back(std::move(add));
}

}  // namespace Tarvo
