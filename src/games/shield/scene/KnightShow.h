#pragma once

#include "art/figure/Figure.h"
#include "framework/GamePhase.h"
#include "games/shield/ShieldPlayer.h"

namespace ShieldGame {

using namespace Tarvo;

/// Lets the player see and hear how the knight is doing: blocks, hits, throws, the charge, and the bow at the end.
class KnightShow final : public Component {
public:
    Ref<Art::Figure> figure;
    Ref<ThrowController> thrower;
    Ref<Slider> energyBar;
    Ref<Particles> charged, blockSparks;
    Ref<Object> aura;  ///< Shown while nothing can hurt the knight.

    void OnStart() override;
    void OnLateFrame() override;

private:
    void ShowEnergy(int energy);
    void ShowHealth(int hp);
    void SoundThrows();
    void TakeLeave(bool won);

    int energy_ = 0, hp_ = 0;
    bool flying_ = false, over_ = false;
};

}  // namespace ShieldGame
