/*
 * Gives items a default pickup motion by firing an animator trigger.
 */
#include "samples/survival/InteractableItemBase.h"

namespace SurvivalSample {

void InteractableItemBase::OnInteractAnimation(Animator& animator) {
    animator.SetTrigger("tr_pickup");
}

}  // namespace SurvivalSample
