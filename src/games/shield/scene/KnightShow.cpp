/*
 * Turns the state of the player and the thrower into light, colour and sound. OnLateFrame compares
 * energy, health and the shield's flight with what it saw the frame before and reacts to the
 * change, so the player and the thrower need not call it. When the game is won or lost, TakeLeave
 * stops the walker, hides the bars and starts the closing animation.
 */
#include "games/shield/scene/KnightShow.h"

#include "art/Palette.h"
#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "gameplay/movers/SlideMoveTopDown.h"

namespace ShieldGame {
namespace {

constexpr int kLowHealth = 3;
constexpr float kFlashFade = 6;  // Per second.

}  // namespace

void KnightShow::OnStart() {
    hp_ = ShieldPlayer::Instance().hp;
    GameManager::Subscribe(*this, [this](GamePhase, GamePhase phase) {
        if (phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE) TakeLeave(phase == GamePhase::SUCCESS);
    });
}

void KnightShow::OnLateFrame() {
    const ShieldPlayer& player = ShieldPlayer::Instance();
    ShowEnergy(player.Energy());
    ShowHealth(player.hp);
    SoundThrows();
    aura->SetActive(thrower->invisible && !over_);
    // The taps on the result screen are not meant as throws.
    if (over_ && thrower->hasWeapon) thrower->SetEnabled(false);
}

void KnightShow::ShowEnergy(int energy) {
    energyBar->value = static_cast<float>(energy);
    energyBar->Owner().SetActive(energy > 0);
    if (energy > energy_) {
        blockSparks->Play();
        // Each block rings higher: pitch 1.03 at energy 1, 1.3 at 10.
        Audio::Play(Art::Sounds::Clang(), 0.7f, 1 + 0.03f * static_cast<float>(energy));
    }
    if (energy < ShieldPlayer::kOrbitEnergy) {
        charged->Stop();
    } else if (energy_ < ShieldPlayer::kOrbitEnergy) {
        // Only on the step from below 10 to 10 or more; going from 10 to 11 leaves the glints
        // running.
        charged->Play();
        Audio::Play(Art::Sounds::PowerUp());
    }
    energy_ = energy;
}

void KnightShow::ShowHealth(int hp) {
    Color& tint = figure->View().material.color;
    tint = Lerp(tint, kWhite, DampFactor(kFlashFade, Time::Delta()));
    // The exchange stores the new value and returns the old, so only a drop gets past this line.
    if (hp >= std::exchange(hp_, hp)) return;
    tint = Art::kCoral;
    Audio::Play(Art::Sounds::Hit());
    if (hp <= kLowHealth) ShieldPlayer::Instance().hpBar->color = Art::kRed;
}

void KnightShow::SoundThrows() {
    const bool flying = thrower->weapon->Get<WeaponScript>()->activated;
    if (flying != std::exchange(flying_, flying)) Audio::Play(flying ? Art::Sounds::Whoosh() : Art::Sounds::Knock());
}

void KnightShow::TakeLeave(bool won) {
    // From here on OnLateFrame waits for the catch before it disables the thrower, which would not
    // fetch the shield once disabled.
    over_ = true;
    Owner().Get<SlideMoveTopDown>()->SetEnabled(false);
    ShieldPlayer::Instance().hpUI->SetActive(false);
    figure->Anim().speed = 1;
    figure->Anim().SetTrigger(won ? "Cheer" : "Die");
    if (won) Tween::Rotate(figure->Owner(), {0, 180, 0}, 0.4f);
}

}  // namespace ShieldGame
