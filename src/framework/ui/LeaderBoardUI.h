#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/ui/LeaderBoardItem.h"

namespace Tarvo {

/// A made-up ranking that the player's row climbs, starting when the object is first activated.
class LeaderBoardUI final : public Component {
public:
    Ref<Object> itemPrefab;
    int initSize = 35;
    Ref<ScrollView> scrollRect;
    Ref<Object> holder;
    float rowHeight = 120;  ///< Pixels.
    float dura = 1;         ///< Seconds per place.
    Ref<LeaderBoardItem> itemSelf;

    void OnStart() override;

private:
    Routine ScrollCO(int topRank) const;
};

}  // namespace Tarvo
