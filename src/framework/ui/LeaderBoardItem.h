#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarvo {

/// One row of the leaderboard.
class LeaderBoardItem final : public Component {
public:
    Ref<Label> textRank, textName;
    Ref<Image> image;
    std::vector<TexturePtr> flags;

    /// With `update` the row also draws a new flag.
    void SetValue(std::string_view rank, std::string_view name, bool update) const {
        textRank->SetText(rank);
        textName->SetText(name);
        if (update) image->texture = Random().Pick(flags);
    }
};

}  // namespace Tarvo
