#pragma once

#include "framework/ShowcaseGame.h"
#include "games/match/MatchContainer.h"

namespace Tarvo {

/// A sorting game: fill every container before the hearts run out. Camera 0 shows the table and camera 1 a container.
class MatchGameManager final : public Singleton<MatchGameManager, ShowcaseGame> {
public:
    Ref<Particles> psGlow;
    /// At least `hp` of them. With none, a wrong drop does nothing.
    std::vector<Ref<Object>> hearts;
    int hp = 4;

    std::vector<Ref<MatchGame::MatchContainer>> matchContainers;
    int goal = 0;

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
