#include "samples/survival/InventoryItemBase.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace SurvivalSample {

void InventoryItemBase::OnUse() {
    Owner().SetLocalPosition(PickPosition).SetLocalAngles(PickRotation);
}

void InventoryItemBase::OnDrop() {
    // Triggers are skipped: the reach of another item or of the damage area is not ground to lie on.
    const auto hit =
        Physics::Raycast(Camera::Main().ScreenRay(Pointer::Position()), {.maxDistance = 1000, .triggers = false});
    if (!hit) return;
    Owner().SetActive(true);
    Owner().SetPosition(hit->point).SetAngles(DropRotation);
}

void InventoryItemBase::OnPickup() {
    if (Ref<Body> body = Owner().Get<Body>()) body->Remove();
    Owner().SetActive(false);
}

}  // namespace SurvivalSample
