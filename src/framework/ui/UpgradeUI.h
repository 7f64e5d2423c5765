#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// The shop of the four shared upgrades.
class UpgradeUI final : public Singleton<UpgradeUI> {
public:
    /// Speed, power, coin value, offline earnings.
    std::array<Ref<Label>, 4> lvTexts, costTexts, effectTexts;

    void RefreshUI() const;

    /// Each buys one level, if the coins are there.
    void UpgradeSpeed() const;
    void UpgradePower() const;
    void UpgrageCoin() const;
    void UpgrageOffline() const;

    void OnStart() override { RefreshUI(); }

private:
    void Buy(int level, void (*setLevel)(int)) const;
};

}  // namespace Tarvo
