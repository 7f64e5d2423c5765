#pragma once

#include <array>

#include "framework/Singleton.h"
#include "games/hero/ui/UpgradesUIItem.h"

namespace HeroGame {

/// The panel of a pick. The hero fills it, opens it and closes it.
class UpgradesUI final : public Singleton<UpgradesUI> {
public:
    static constexpr int kCards = 3;

    std::array<Ref<UpgradesUIItem>, kCards> upgradesUIItems;
};

}  // namespace HeroGame
