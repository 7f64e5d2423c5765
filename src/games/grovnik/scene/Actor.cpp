/*
 * Matches a figure's props and effects to its animation: the blaster shows in the "Battle" state,
 * the shovel otherwise, and neither once it has fallen and left that state. The hit event marks
 * the fall.
 */
#include "games/grovnik/scene/Actor.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "framework/GameManager.h"
#include "games/grovnik/DigTrooper.h"

namespace GrovnikGame {

void Actor::OnCreate() {
    GameManager::Subscribe(*this, [this](GamePhase, GamePhase phase) {
        // The fallen do not cheer.
        if (phase == cheersAt && !fallen_) Owner().Get<Animator>()->SetTrigger("Cheer");
    });
}

void Actor::OnLateFrame() {
    const bool fighting = Owner().Get<Animator>()->StateName() == "Battle";
    blaster->SetActive(fighting);
    shovel->SetActive(!fighting && !fallen_);
}

void Actor::OnClipEvent(std::string_view name) {
    if (name != kHit) return;
    fallen_ = true;
    // Silences the gun at the moment of the hit, before the battle itself is stopped.
    if (const auto shooter = Owner().GetBelow<ShootAgent>()) shooter->SetEnabled(false);
    Art::PlayOnceAt(Art::AddSparks(Owner()), Owner().Position() + kUp);
    Audio::Play(Art::Sounds::Hit(), 0.7f);
    if (vanishes) StartRoutine(Vanish());
}

Routine Actor::Vanish() const {
    // The puff starts after 1.5 - 0.2 = 1.3 seconds, shortly before a trooper that began to die at
    // the hit is destroyed.
    co_await Seconds(DigTrooper::kFallenSeconds - 0.2f);
    Art::PlayOnceAt(Art::AddPuff(Owner()), Owner().PointToWorld({0, 0.3f, -0.7f}));
}

}  // namespace GrovnikGame
