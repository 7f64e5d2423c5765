#pragma once

#include "framework/MiniGame.h"

namespace Tarvo {

/// Eat every apple on a block. The snake reports each one, and ends the attempt itself.
class SnakeGameManager final : public Singleton<SnakeGameManager, MiniGame> {
public:
    SnakeGameManager() : Singleton({.keepsScore = true}) { gravity = 10; }

    int goal = 0;   ///< The apples of the layout.
    int score = 0;  ///< Those eaten so far. The framework's score plays no part in this game.
    /// Each attempt has one of these for its sky.
    std::vector<Gradient> skyGradients;

    void UpdateScore() const;

    void OnStart() override;

private:
    void GenerateLevel() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
