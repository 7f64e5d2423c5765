#pragma once

#include <vector>

#include "games/grovnik/DigEnemy.h"

namespace Tarvo {

/// The enemy squad, on a trigger tagged "Trap". When it starts, the enemies below it leave the tree and each keeps to a
/// marker that stays behind in its place.
class Formation final : public Component {
public:
    std::vector<Ref<DigEnemy>> digEnemies;  ///< The living.
    Ref<Object> empty;                      ///< The template of a marker.

    /// Turns the squad to face the target.
    void Prepare(const Object& target);
    void StartBattle();
    void StopBattle();
    void RemoveEnemy(Ref<DigEnemy> enemy) { std::erase(digEnemies, enemy); }

    void OnStart() override;

private:
    void DressRanks();
};

}  // namespace Tarvo
