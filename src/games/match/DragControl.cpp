#include "games/match/DragControl.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tarvo {
namespace {

std::optional<Hit> UnderPointer(Physics::Layers layers) {
    return Physics::Raycast(Camera::Main().ScreenRay(Pointer::Position()), {.maxDistance = 100, .layers = layers});
}

}  // namespace

void DragControl::OnFrame() {
    if (Pointer::Pressed()) {
        Pick();
    } else if (!Pointer::Held()) {
        // Not Released: a tap within one frame is released in the frame of its press, and would hold on for good.
        if (hand) hand->SetActive(false);
        target = nullptr;
    } else if (target) {
        Carry();
    }
}

void DragControl::Pick() {
    const auto hit = UnderPointer(targetLayer);
    if (!hit) return;
    target = hit->Other().Get<MatchObject>();
    startPos = hit->Other().Position();
    if (target->isFixed) target = nullptr;
}

void DragControl::Carry() const {
    if (hand) hand->SetPosition({Pointer::Position(), 0}).SetActive(true);
    if (const auto hit = UnderPointer(wallLayer)) target->Owner().SetPosition(hit->point);
}

}  // namespace Tarvo
