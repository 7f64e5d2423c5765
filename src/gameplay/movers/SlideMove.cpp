/*
 * Remembers finger and object at touch-down and places the object from those two, so errors do not
 * add up over a drag.
 */
#include "gameplay/movers/SlideMove.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"

namespace Tarvo {

void SlideMove::OnFrame() {
    if (Pointer::Pressed() || (Pointer::Held() && !anchored_)) {
        anchored_ = true;
        startPointerX_ = Pointer::Position().x;
        initX_ = Owner().Position().x;
    } else if (Pointer::Held()) {
        Drag();
    }
    if (Pointer::Released() && animator) animator->SetFloat("move", 0);
}

void SlideMove::Drag() {
    // At a scale of 0.1, a drag of 30 pixels shifts the object by 3, up to the limit.
    const float x = Clamp(initX_ + (Pointer::Position().x - startPointerX_) * scale, -moveRange, moveRange);
    Owner().SetPosition(WithX(Owner().Position(), x));
    if (animator && x != lastX_) animator->SetFloat("move", Sign(x - lastX_));
    lastX_ = x;
}

}  // namespace Tarvo
