/*
 * Fills a list with random names at consecutive ranks, the stored rank on top, then starts a
 * routine that counts the player's own row upwards while the view scrolls along.
 */
#include "framework/ui/LeaderBoardUI.h"

#include <fmt/format.h>

#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "framework/RandomNames.h"

namespace Tarvo {
namespace {

std::string RankText(int topRank, int placesBelow) {
    return fmt::format("#{}", SaturatingAdd(topRank, placesBelow));
}

}  // namespace

void LeaderBoardUI::OnStart() {
    const int rank = GameManager::Rank();
    itemSelf->image->Owner().SetActive(false);
    for (int i = 0; i < initSize; ++i) {
        // The half sets row centres: at a height of 120, row 0 lies 60 below the holder and row 1
        // lies 180 below.
        Object& row = itemPrefab->Spawn(holder).SetLocalPosition(kDown * rowHeight * (static_cast<float>(i) + 0.5f));
        row.Get<LeaderBoardItem>()->SetValue(RankText(rank, i), RandomNames::GetName(), true);
    }
    StartRoutine(ScrollCO(rank));
}

Routine LeaderBoardUI::ScrollCO(int topRank) const {
    // With 35 rows, 34 scroll steps of 1/34 add up to about 1. A single row gives no steps, so the
    // division is never reached.
    const int steps = initSize - 1;
    scrollRect->JumpTo(0);
    itemSelf->SetValue(RankText(topRank, initSize), "You", false);
    for (int climbed = 0; climbed < steps; ++climbed) {
        co_await Seconds(dura);
        itemSelf->SetValue(RankText(topRank, initSize - climbed), "You", false);
        scrollRect->position += 1 / static_cast<float>(steps);
    }
    Tween::ShakeScale(itemSelf->Owner(), kOne, 0.5f);
}

}  // namespace Tarvo
