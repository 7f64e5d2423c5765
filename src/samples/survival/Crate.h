#pragma once

#include "samples/survival/InteractableItemBase.h"

namespace SurvivalSample {

/// Opens and closes, and stays where it is. Its animator has the bool "open".
class Crate final : public InteractableItemBase {
public:
    bool mIsOpen = false;

    Crate() { InteractText = "Press F to open"; }

    void OnInteract() override;
};

}  // namespace SurvivalSample
