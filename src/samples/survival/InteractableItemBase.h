#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace SurvivalSample {
using namespace Tarvo;

enum class EItemType { Default = 0, Consumable = 1, Weapon = 2 };

/// Anything the player can walk up to and act on. Its object has a trigger collider that marks its reach.
class InteractableItemBase : public Component {
public:
    std::string Name;   ///< Items of the same name stack.
    std::string Image;  ///< The emoji that stands for it in the inventory.
    std::string InteractText = "Press F to pickup the item";
    EItemType ItemType = EItemType::Default;

    /// Starts the player's pickup motion, which calls PlayerController::InteractWithItem when the hand gets there.
    virtual void OnInteractAnimation(Animator& animator);
    virtual void OnInteract() {}
    virtual bool CanInteract(const Collider&) const { return true; }
};

}  // namespace SurvivalSample
