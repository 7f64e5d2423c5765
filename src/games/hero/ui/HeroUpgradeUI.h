#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// Hero's shop in the menu. It sells three of the shared upgrades at prices of its own.
class HeroUpgradeUI final : public Singleton<HeroUpgradeUI> {
public:
    enum Track { kSpeed, kPower, kOffline, kTrackCount };

    std::array<Ref<Label>, kTrackCount> costTexts;
    std::array<Ref<Button>, kTrackCount> buttons;

    static int Price(int track);
    void RefreshUI() const;
    void UpgradeSpeed() const { Buy(kSpeed); }
    void UpgradePower() const { Buy(kPower); }
    void UpgrageOffline() const { Buy(kOffline); }

    void OnStart() override { RefreshUI(); }
    void OnPhysicsStep() override;

private:
    void Buy(Track track) const;
};

}  // namespace Tarvo
