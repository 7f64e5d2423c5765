#pragma once

#include "gameplay/characters/Walker.h"

namespace Tarvo {

/// The base of a component that sits on a character's model and animates it from what its Walker does.
class CharacterAnimation : public Component {
public:
    Ref<Walker> characterController;

    /// The point in the world that the model turns about.
    virtual Vec3 GetPivotPoint() const = 0;
    /// Whether the clip that plays has the feet on the ground.
    virtual bool animationGrounded() const = 0;

    /// Without a walker of its own it takes the nearest above it.
    void OnStart() override {
        if (!characterController) characterController = Owner().GetAbove<Walker>();
    }
};

}  // namespace Tarvo
