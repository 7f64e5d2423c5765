/*
 * Animates the roulette props around the rules of the game. The ChangeProps routine runs once
 * through the spin, the choice of a shooter and the swap of bottle for cannon. OnLateFrame works
 * alongside it every frame, turning the barrel, showing the warning ring and firing the muzzle
 * puff from what the cannon's fields say.
 */
#include "games/roulette/scene/Stagehand.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/shapes/Model.h"
#include "engine/tweens/Tween.h"
#include "games/roulette/RouletteGameManager.h"

namespace RouletteGame {
namespace {

constexpr float kDegreesPerTick = 90;
constexpr float kBarrelSharpness = 18;
/// Long enough for the ball to get there.
constexpr float kWarningSeconds = 0.9f;

// The torus is tipped to stand upright, facing along z like the four strokes of the cross.
Model WarningRing() {
    return Model()
        .Torus(0.45f, 0.045f, Art::kRed, {.angles = {90, 0, 0}})
        .Rod({0.3f, 0, 0}, {0.62f, 0, 0}, 0.04f, Art::kRed, {.mirror = true})
        .Rod({0, 0.3f, 0}, {0, 0.62f, 0}, 0.04f, Art::kRed)
        .Rod({0, -0.3f, 0}, {0, -0.62f, 0}, 0.04f, Art::kRed);
}

}  // namespace

void Stagehand::OnStart() {
    // Hung on the aim point itself, so it follows without further code.
    warning_ = Art::Place(*cannon_->aimUI, MeshOf<WarningRing>(), kZero, 0, 1, {.glow = 0.9f, .castsShadow = false});
    Mount().SetActive(false);
    StartRoutine(ChangeProps());
}

Routine Stagehand::ChangeProps() {
    const RouletteGameManager& game = RouletteGameManager::Instance();
    while (!GameManager::IsPhase(GamePhase::ROULETTE)) co_await NextFrame();
    // Runs until the shooter has a target. The loop has no step of its own, as the exchange below
    // updates the quarter.
    for (int quarter = 0; !game.GetShooter().target;) {
        const int now = FloorToInt(game.bottle->Angles().y / kDegreesPerTick);
        // The exchange returns the old quarter, so a tick sounds only on a change: from 85 to 95
        // degrees it goes from 0 to 1. The wrap from 3 back to 0 ticks too.
        if (std::exchange(quarter, now) != now) Audio::Play(Art::Sounds::Tick());
        co_await NextFrame();
    }
    Audio::Play(Art::Sounds::Chime());
    Art::PlayOnceAt(Art::AddTwinkle(Owner()), game.GetShooter().Owner().Position() + kUp * 1.5f);
    // Done after 0.15 + 0.35 = 0.5 seconds, well before the wait below ends and the cannon comes
    // up.
    Tween::Scale(*game.bottle, 0, 0.35f).Eased(Ease::InBack).Delayed(0.15f);

    co_await Seconds(game.dura2 - 0.6f);
    Mount().SetActive(true);
    Tween::Scale(Mount().SetLocalScale(0.1f), 1, 0.4f).Eased(Ease::OutBack);
    Art::PlayOnceAt(Art::AddDust(Owner()), Mount().Position());
    Audio::Play(Art::Sounds::Boing());
    // It would hang right in front of the aiming view.
    if (game.GetShooter().isPlayer) game.GetShooter().nameText->Owner().SetActive(false);
}

void Stagehand::OnLateFrame() {
    const RouletteCannon& cannon = *cannon_;
    const bool playing = cannon.Activated && GameManager::IsPhase(GamePhase::GAME);
    // Runs even when nobody is playing, so that lastAim_ stays current. The time is taken whenever
    // the aim point moves, and the ring goes out once it has rested for kWarningSeconds.
    if (const Vec3 aim = cannon.aimUI->Position(); std::exchange(lastAim_, aim) != aim) aimedAt_ = Time::Now();
    warning_->SetActive(playing && cannon.IsAI && Time::Now() - aimedAt_ < kWarningSeconds);
    if (!playing) return;

    Object& barrel = *cannon.body;
    const Quat aimed = LookRotation(cannon.aimUI->Position() - barrel.Position());
    // Covers a share of the remaining angle each frame, so the barrel swings after a jump of the
    // aim point.
    barrel.SetRotation(Slerp(barrel.Rotation(), aimed, DampFactor(kBarrelSharpness, Time::Delta())));

    // The cannon colours its puff for each shot, and leaves the rest to the show.
    if (cannon.ball && cannon.ball != lastBall_) cannon.ps->Play();
    // Remembered so that one ball gives one puff, however many frames it stays in the cannon's
    // field.
    lastBall_ = cannon.ball;
}

}  // namespace RouletteGame
