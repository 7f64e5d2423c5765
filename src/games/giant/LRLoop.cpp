/*
 * Moves an obstacle sideways at a steady speed and turns it back at either limit, spinning it if
 * asked.
 */
#include "games/giant/LRLoop.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace GiantGame {

void LRLoop::OnStart() {
    dir = Random().Int(0, 2) == 0 ? -1 : 1;
    Owner().SetPosition(WithX(Owner().Position(), Random().Float(-dist, dist)));
}

void LRLoop::OnFrame() {
    Owner().Move(kRight * (dir * speed * Time::Delta()));
    const float x = Owner().Position().x;
    // Taken from the side it is on, not flipped: at 2.1 it becomes -1 and stays so even if the
    // next frame is still outside.
    if (std::abs(x) > dist) dir = -Sign(x);
    if (rotate) Owner().TurnAboutSelf({rotateSpeed * Time::Delta(), 0, 0});
}

}  // namespace GiantGame
