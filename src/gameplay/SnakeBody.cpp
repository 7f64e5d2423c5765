/*
 * Passes poses down a chain: each segment records where it is, and the one behind takes the oldest
 * record from it.
 */
#include "gameplay/SnakeBody.h"

#include "engine/core/Error.h"

namespace Tarvo {

void SnakeBody::Init(int length) {
    if (!animator) Owner().Child(WrapIndex(length, 2)).SetActive(true);
}

void SnakeBody::UpdateMarkerList() {
    posMarkers.push_back({Owner().Position(), Owner().Rotation()});
    // With a `max` of 50, the 51st pose pushes out the first.
    if (Count(posMarkers) > max) posMarkers.pop_front();
}

void SnakeBody::ClearMarkerList() {
    posMarkers.assign(1, {Owner().Position(), Owner().Rotation()});
}

const SnakeBody::PosMarker& SnakeBody::OldestMarker() const {
    if (posMarkers.empty()) Fail("The segment '{}' has left no trail to follow", Owner().name);
    return posMarkers.front();
}

void SnakeBody::Follow(SnakeBody& ahead) {
    const PosMarker& marker = ahead.OldestMarker();
    Owner().SetPose(marker.position, marker.rotation);
    // `marker` refers into this deque, so the pose has to be applied before the pop.
    ahead.posMarkers.pop_front();
    UpdateMarkerList();
}

void AdvanceChain(std::span<const Ref<SnakeBody>> chain) {
    if (chain.empty()) return;
    chain.front()->UpdateMarkerList();
    // Front to back, so each segment has recorded its new pose before the next one takes from it.
    // The pop balances that record, which keeps the delay constant.
    for (int i = 1; i < Count(chain); ++i) chain[i]->Follow(*chain[i - 1]);
}

}  // namespace Tarvo
