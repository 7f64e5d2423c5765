#pragma once

#include "engine/ui/Label.h"
#include "framework/Singleton.h"

namespace HeroGame {

using namespace Tarvo;

/// A marker that sweeps to and fro until a press stops it. The nearer the middle, the more the result screen pays.
class RouletteUI final : public Singleton<RouletteUI> {
public:
    Ref<Object> arrow;
    Ref<Label> coinText, totalCoinText;
    float Speed = 180;  ///< Pixels per second.
    float max = 5;      ///< Half of the sweep. The outermost band begins at 275.
    float dir = 1;
    int scale = 1;  ///< The reward, in tens of coins.
    bool Activated = true;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace HeroGame
