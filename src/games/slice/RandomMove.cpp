/*
 * Moves an object along a closed tour by starting a new tween near each point.
 */
#include "games/slice/RandomMove.h"

#include "engine/tweens/Tween.h"

namespace SliceGame {

void RandomMove::OnFrame() {
    if (activated && Distance(Owner().Position(), nextPos) <= stopDistance) MoveToNext();
}

void RandomMove::MoveToNext() {
    if (Poses.empty()) return;
    index = (index + 1) % Count(Poses);
    nextPos = Poses[index];
    // 25 units at speed 10 take 2.5 seconds.
    Tween::Move(Owner(), nextPos, Distance(Owner().Position(), nextPos) / speed);
}

}  // namespace SliceGame
