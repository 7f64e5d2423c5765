#pragma once

#include "engine/animation/Animator.h"

namespace Tarvo {

/// Plays the states of its object's Animator by name.
class AnimationControllerProxy final : public Component {
public:
    /// Returns the seconds of the state that was playing: the new one takes over at the next animation pass.
    float Play(std::string_view stateName) {
        Animator& animator = *Owner().Get<Animator>();
        animator.Play(stateName);
        return animator.StateLength();
    }

    /// Switches the animator, not this component.
    void SetEnabled(bool enable) { Owner().Get<Animator>()->SetEnabled(enable); }
};

}  // namespace Tarvo
