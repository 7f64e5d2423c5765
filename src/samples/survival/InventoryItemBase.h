#pragma once

#include "samples/survival/InteractableItemBase.h"

namespace SurvivalSample {

class InventorySlot;

/// An item that goes into the inventory, and from there into the hand or back into the world.
class InventoryItemBase : public InteractableItemBase {
public:
    /// The slot that holds it, or last held it; set when it is added. The slot belongs to the player's Inventory.
    InventorySlot* Slot = nullptr;
    Vec3 PickPosition;  ///< Local to the hand.
    Vec3 PickRotation;  ///< Local Euler angles in the hand, degrees.
    Vec3 DropRotation;  ///< World Euler angles once dropped, degrees.
    bool UseItemAfterPickup = false;

    /// Sits in the hand, which the player has already made its parent.
    virtual void OnUse();
    /// Lands under the pointer, if the ray from the main camera meets anything within 1000 units.
    virtual void OnDrop();
    /// Loses its body and is hidden until it is used or dropped.
    virtual void OnPickup();
};

}  // namespace SurvivalSample
