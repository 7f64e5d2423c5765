#pragma once

#include "games/shield/ArcherEnemy.h"

namespace Tarvo {

/// A ring of archers who shoot in volleys, however far away the player is.
class ArchersTroop final : public Component {
public:
    float radius = 3;
    int troopCount = 10;
    float delay = 0.05f;    ///< Seconds between the archers of a volley.
    float shootReload = 3;  ///< Seconds between volleys.
    /// The ring, and any archer that the scene put under this object. The fallen read as empty once they have gone.
    std::vector<Ref<ArcherEnemy>> archerEnemies;

    void OnStart() override;

private:
    void PostArcher(float degrees) const;
    Routine ShootCO() const;
};

}  // namespace Tarvo
