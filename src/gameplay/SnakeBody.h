#pragma once

#include <deque>
#include <span>

#include "engine/scene/Object.h"

namespace Tarvo {

class Animator;

/// One segment of a chain that retraces the path of its head. It keeps a trail of its own poses; the chain's owner
/// moves the segment behind onto the oldest of them, so the length of a trail is the delay in steps.
class SnakeBody final : public Component {
public:
    struct PosMarker {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    int max = 50;                      ///< The longest that the trail gets.
    std::deque<PosMarker> posMarkers;  ///< In the world, oldest first.
    Ref<Animator> animator;            ///< Optional.

    /// Shows child 0 for an even `length` and child 1 for an odd one. An animated segment has only one look.
    void Init(int length);
    /// Records the current pose.
    void UpdateMarkerList();
    /// Leaves only the current pose.
    void ClearMarkerList();

    /// An Error when the trail is empty.
    const PosMarker& OldestMarker() const;
    /// Moves onto the oldest pose of the segment ahead, uses that pose up and records it as its own.
    void Follow(SnakeBody& ahead);
};

/// One step of a whole chain, head first: the head records its pose and every other segment follows.
void AdvanceChain(std::span<const Ref<SnakeBody>> chain);

}  // namespace Tarvo
