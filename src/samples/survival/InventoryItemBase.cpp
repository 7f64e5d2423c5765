#include "samples/survival/InventoryItemBase.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace SurvivalSample {
namespace {

bool IsOfThePlayer(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (at->tag == "Player") return true;
    }
    return false;
}

/// The first solid thing under the pointer past the player: an item dropped on the player lands at its feet, not on
/// its head. Triggers are skipped: the reach of another item or of the damage area is not ground to lie on.
std::optional<Hit> GroundUnderPointer() {
    for (Hit& hit :
         Physics::RaycastAll(Camera::Main().ScreenRay(Pointer::Position()), {.maxDistance = 1000, .triggers = false})) {
        if (!IsOfThePlayer(hit.Other())) return std::move(hit);
    }
    return std::nullopt;
}

}  // namespace

void InventoryItemBase::OnUse() {
    Owner().SetLocalPosition(PickPosition).SetLocalAngles(PickRotation);
}

void InventoryItemBase::OnDrop() {
    const std::optional<Hit> hit = GroundUnderPointer();
    if (!hit) return;
    Owner().SetActive(true);
    Owner().SetPosition(hit->point).SetAngles(DropRotation);
}

void InventoryItemBase::OnPickup() {
    if (Ref<Body> body = Owner().Get<Body>()) body->Remove();
    Owner().SetActive(false);
}

}  // namespace SurvivalSample
