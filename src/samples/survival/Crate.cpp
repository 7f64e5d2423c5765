/*
 * Flips the open state on interaction, then brings the prompt and animator into line.
 */
#include "samples/survival/Crate.h"

namespace SurvivalSample {

void Crate::OnInteract() {
    mIsOpen = !mIsOpen;
    InteractText = mIsOpen ? "Press F to close" : "Press F to open";
    if (Ref<Animator> animator = Owner().GetBelow<Animator>()) animator->SetBool("open", mIsOpen);
}

}  // namespace SurvivalSample
