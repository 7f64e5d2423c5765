#include "engine/render/BuildDrawList.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace Tarvo {
namespace {

struct OverlaySources : std::vector<std::function<void(DrawList&)>> {};

void AddWorld(DrawList& list, const Camera& camera) {
    list.Begin(camera.CurrentView(), Environment::Current());
    list.background = camera.background;
    for (Drawable* drawable : Drawable::All()) {
        if ((camera.layers >> drawable->Owner().Layer() & 1U) != 0) drawable->Draw(list);
    }
}

void AddSkyAlone(DrawList& list) {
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
