#pragma once

#include "games/grovnik/DigSoldier.h"

namespace GrovnikGame {

/// Stages the battle: blows the sand off both sides as it begins, and wrecks the tank if it is lost.
class BattleShow final : public Tarvo::Component {
public:
    Tarvo::Ref<Tarvo::DigSoldier> soldier;
    Tarvo::Ref<ClipperXZ> crater;  ///< On an inactive object of its own.

    void OnStart() override { StartRoutine(Run()); }

private:
    Tarvo::Routine Run();
    void BlowCrater() const;
    void WreckTank() const;
};

}  // namespace GrovnikGame
