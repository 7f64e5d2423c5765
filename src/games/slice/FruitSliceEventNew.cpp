/*
 * Hooks into the Sliceable beside it at the start and plays the effects at each cut.
 */
#include "games/slice/FruitSliceEventNew.h"

#include "engine/feedback/Haptics.h"
#include "framework/GoPool.h"
#include "games/slice/SliceGameManager.h"
#include "games/slice/slicing/Sliceable.h"

namespace SliceGame {

void FruitSliceEventNew::OnStart() {
    Owner().Get<Sliceable>()->AddListener([this](const auto& pieces) { SliceEvent(pieces); });
}

void FruitSliceEventNew::SliceEvent(const std::vector<Ref<Object>>& pieces) const {
    Haptics::Pulse(Haptic::MediumImpact);
    SliceGameManager::Instance().PlaySound();
    // Needs at least one piece, as front on an empty list is undefined.
    GoPool::Instance().GetGO(index, true).SetPosition(pieces.front()->Position());
}

}  // namespace SliceGame
