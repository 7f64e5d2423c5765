#pragma once

#include "framework/Singleton.h"
#include "framework/ui/PowerBar.h"
#include "games/pullups/Athlete.h"
#include "games/pullups/CrossButtons.h"

namespace PullupsGame {

/// The player's athlete, who pulls on well-timed taps. Each good one makes the timing aid faster.
class PullupsPlayer final : public Singleton<PullupsPlayer, Athlete> {
public:
    /// Degrees from the needle's centre: a tap within the first is perfect, and one beyond the second is a fall.
    static constexpr float kPerfectAngle = 20, kFallAngle = 45;
    static constexpr int kTapsPerBurst = 4;

    /// The timing aid is the target if there is one, and else the needle, which must start before this does.
    Ref<PullupsGame::CrossButtons> CrossButtons;
    Ref<Tarvo::PowerBar> PowerBar;

    bool activated = false;  ///< Taps count.
    bool taptapMode = false;
    int tapCount = 0;  ///< In this burst.

    PullupsPlayer() : Singleton(1) {}

    void GameBegin();
    void GameEnd();
    void Pullups() const;
    /// Any negative step goes all the way back to `minSpeed`.
    void ChangeSpeed(float v) const;
    void AddScore();
    void Fall();

    void OnStart() override { Deactivate(); }
    void OnFrame() override;

private:
    void OnBackOnTheBar() override { Activate(); }
    void Activate();
    void Deactivate();
    void TapTarget();
    void HitTarget();
    void MissTarget();
    void TapNeedle();
};

}  // namespace PullupsGame
