/*
 * Adds each frame's drag to x and a timed step to z, leaving y alone. The frame of the touch-down
 * itself moves nothing.
 */
#include "gameplay/movers/SlideMoveSimple.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tarvo {

void SlideMoveSimple::OnFrame() {
    if (!Pointer::Held() || Pointer::Pressed()) return;
    const Vec3 position = Owner().Position();
    const float x = Clamp(position.x + Pointer::Delta().x * (flipX ? -scale : scale), -moveRange, moveRange);
    Owner().SetPosition(WithX(position, x) + kForward * (moveSpeed * Time::Delta()));
}

}  // namespace Tarvo
