/*
 * Swings the needle by turning it each frame and reversing it at the limits, where it also raises
 * `canPull`.
 */
#include "framework/ui/PowerBar.h"

namespace Tarvo {

void PowerBar::OnStart() {
    rotateSpeed = initSpeed;
    Owner().SetActive(false);
}

void PowerBar::OnFrame() {
    if (!Activated) return;
    arrow->TurnAboutSelf({0, 0, rotateSpeed * Time::Delta() * dir});
    angle = SignedDegrees(arrow->LocalAngles().z);
    if (std::abs(angle) < maxAngle) return;
    // Taken from the side, not by flipping `dir`: a needle still past the limit next frame keeps
    // heading inwards.
    dir = -Sign(angle);
    canPull = true;
}

}  // namespace Tarvo
