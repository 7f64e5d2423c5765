#pragma once

#include <array>

#include "framework/MiniGame.h"
#include "games/pingpong/PingpongPlayer.h"

namespace Tarvo {

/// A match of table tennis along the z axis, in which the loser of each point serves the next. Camera 0 shows the play
/// and camera 1 the end.
class PingpongGameManager final : public Singleton<PingpongGameManager, MiniGame> {
public:
    /// Places in `Players`. The human stands at negative z.
    static constexpr int kHuman = 0, kComputer = 1;

    std::array<Ref<PingpongGame::PingpongPlayer>, 2> Players;
    int matchPoint = 1;  ///< The points that win the match.

    PingpongGameManager();

    void Scored(int winner);
    /// Lets both players begin a moment from now.
    Routine GameBeginCO();

private:
    void GameBegin() override;
    Routine GameEndCO() override;
    Routine ScoredCO(int winner);
    void ShowPoints() const;
};

}  // namespace Tarvo
