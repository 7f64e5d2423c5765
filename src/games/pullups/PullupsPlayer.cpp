/*
 * Turns the player's taps into pulls and falls, which the S and F keys also cause directly. Where
 * CrossButtons is set it judges the tap, and otherwise the angle of PowerBar's needle does. The
 * verdict changes the animator's speed, and ChangeSpeed hands that on to the timing aid, so that
 * pulling and timing quicken together. A fall turns taps off until OnBackOnTheBar turns them on
 * again.
 */
#include "games/pullups/PullupsPlayer.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"

namespace PullupsGame {
namespace {

constexpr int kMissesForgiven = 3;
constexpr int kBurstsFromScore = 5;
constexpr float kBurstChance = 0.3f;

}  // namespace

void PullupsPlayer::GameBegin() {
    Activate();
    missCount = 0;
}

void PullupsPlayer::GameEnd() {
    Deactivate();
    Finish(GameManager::IsPhase(GamePhase::SUCCESS), kDropSeconds);
}

// One of the two aids must be set. If both are, only the target shows.
void PullupsPlayer::Activate() {
    activated = true;
    (CrossButtons ? CrossButtons->Owner() : PowerBar->Owner()).SetActive(true);
}

void PullupsPlayer::Deactivate() {
    activated = false;
    if (PowerBar) PowerBar->Owner().SetActive(false);
    if (CrossButtons) CrossButtons->Owner().SetActive(false);
}

void PullupsPlayer::OnFrame() {
    if (!GameManager::IsPhase(GamePhase::GAME)) return;
    if (activated && Pointer::Pressed()) {
        if (CrossButtons) {
            TapTarget();
        } else {
            TapNeedle();
        }
    }
    if (Keys::Pressed(Key::S)) {
        Pullups();
    } else if (Keys::Pressed(Key::F)) {
        Fall();
    }
}

void PullupsPlayer::TapTarget() {
    if (CrossButtons->OnTap(++tapCount)) {
        HitTarget();
    } else {
        MissTarget();
    }
}

void PullupsPlayer::HitTarget() {
    Haptics::Pulse(Haptic::MediumImpact);
    missCount = 0;
    // In a burst the first three good taps return here; the fourth sends the marker on and earns
    // the pull.
    if (taptapMode) {
        if (tapCount < kTapsPerBurst) return;
        CrossButtons->ChangeTarget();
    }
    tapCount = 0;
    taptapMode = false;
    Pullups();
    if (CountPull()) {
        AddScore();
    } else if (pullupsPhrase == 1 && score >= kBurstsFromScore && Random().Chance(kBurstChance)) {
        taptapMode = CrossButtons->taptapMode = true;
    }
}

void PullupsPlayer::MissTarget() {
    tapCount = 0;
    // Three misses in a row are forgiven and the fourth is a fall. In a burst the first miss
    // already is.
    if (++missCount > kMissesForgiven || taptapMode) {
        Fall();
        missCount = 0;
    }
    taptapMode = false;
    ChangeSpeed(-speedAdd);
    Haptics::Pulse(Haptic::HeavyImpact);
}

void PullupsPlayer::TapNeedle() {
    // Taking `canPull` here voids further taps until the flag is set again. A hidden needle leaves
    // the flag alone.
    if (!PowerBar->Owner().IsActive() || !std::exchange(PowerBar->canPull, false)) return;
    const float offCentre = std::abs(PowerBar->angle);
    if (offCentre >= kFallAngle) {
        Fall();
        return;
    }
    Pullups();
    AddScore();
    const bool perfect = offCentre < kPerfectAngle;
    // Pullups has already added one `speedAdd`, so a perfect tap asks for two. A tap 30 degrees
    // off still pulls and scores, but drops the speed to `minSpeed`.
    ChangeSpeed(perfect ? speedAdd : -speedAdd);
    if (perfect) InGameUI::Instance().ShowAddScore("Perfect");
}

void PullupsPlayer::Pullups() const {
    animator->SetTrigger("pullups");
    ChangeSpeed(speedAdd);
}

void PullupsPlayer::ChangeSpeed(float v) const {
    SetSpeed(v < 0 ? minSpeed : animator->speed + v);
    // The needle takes a rate and the target a duration, hence a product here and a quotient
    // below: at pull speed 1.25 a leg of 1 second takes 0.8.
    if (PowerBar) PowerBar->rotateSpeed = PowerBar->initSpeed * animator->speed;
    if (CrossButtons) CrossButtons->realSpeed = CrossButtons->initSpeed / animator->speed;
}

void PullupsPlayer::AddScore() {
    textScore->SetText(fmt::format("You: {}", ++score));
}

void PullupsPlayer::Fall() {
    Deactivate();
    ChangeSpeed(-speedAdd);
    LetGo();
}

}  // namespace PullupsGame
