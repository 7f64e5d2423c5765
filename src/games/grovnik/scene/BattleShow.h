#pragma once

#include "games/grovnik/DigSoldier.h"

namespace GrovnikGame {
using namespace Tarvo;

/// Stages the battle: blows the sand off both sides as it begins, and wrecks the tank if it is lost.
class BattleShow final : public Component {
public:
    Ref<DigSoldier> soldier;
    Ref<ClipperXZ> crater;  ///< On an inactive object of its own.

    void OnStart() override { StartRoutine(Run()); }

private:
    Routine Run();
    void BlowCrater() const;
    void WreckTank() const;
};

}  // namespace GrovnikGame
