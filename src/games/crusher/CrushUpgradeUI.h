#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// The menu's shop. Its tracks are length, fuel and power, in that order.
class CrushUpgradeUI final : public Singleton<CrushUpgradeUI> {
public:
    static constexpr int kTracks = 3;

    std::array<Ref<Label>, kTracks> costTexts, effectTexts;
    std::array<Ref<Button>, kTracks> buttons;

    static int Price(int track);

    void RefreshUI() const;
    void UpgradeLength() const;
    /// The tank grows when the next scene starts.
    void UpgrageFuel() const;
    void UpgradePower() const;

    void OnStart() override { RefreshUI(); }
    void OnPhysicsStep() override;
};

}  // namespace Tarvo
