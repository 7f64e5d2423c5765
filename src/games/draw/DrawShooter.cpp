/*
 * Runs a gunman through the duel: his gun circles its pivot, a tap or a timer fires it, and a hit
 * makes a ragdoll of him. OnStart hangs the gun on the pivot; GameBegin then frees his body from
 * the animator and lets OnFrame work. The first OnShot decides the duel, but its routine changes
 * the game phase only after the slow motion, so IsDecided is what tells in between.
 */
#include "games/draw/DrawShooter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/TimeManager.h"
#include "games/draw/Bullet.h"
#include "games/draw/DrawShooterGameManager.h"

namespace DrawShooterGame {
namespace {

constexpr float kDelaySpread = 0.5f;  // Seconds either way.
constexpr float kFallGravity = 10;
constexpr float kSlowMotion = 0.2f, kSlowMotionSeconds = 3;

}  // namespace

void DrawShooter::OnStart() {
    rb_ = Owner().Get<Body>();
    jointHand_ = Owner().GetBelow<FixedJoint>();
    // Aim is the direction from the pivot to the gun, so the gun needs its place before it becomes
    // the pivot's child, and radius must not be 0.
    gun->SetPosition(rotateCenter->Position() + Owner().Forward() * radius);
    gun->SetParent(rotateCenter);
}

void DrawShooter::GameBegin() {
    // Off, so that it does not overwrite the bones that are posed from code during the duel.
    animator->SetEnabled(false);
    rb_->SetKinematic(false);
    activated = true;
    if (!IsAi) return;
    PlanNextShot();
    shieldIndex = Random().Int(0, Count(shields));
    // An empty list of shields makes at() throw.
    shield = shields.at(shieldIndex);
    shield->SetActive(true);
}

void DrawShooter::OnFrame() {
    if (!activated) return;
    rotateCenter->TurnAboutSelf({rotateSpeed * Time::Delta() * static_cast<float>(dir), 0, 0});
    if (IsAi) {
        // With the default delay of 2, nextShootTime lies 1.5 to 2.5 seconds ahead and this waits
        // 2 more, so shots come 3.5 to 4.5 seconds apart.
        if (Time::Now() - nextShootTime < shootDelayAi) return;
        Shoot();
        PlanNextShot();
    } else if (Pointer::Pressed()) {
        Shoot();
        nextShootTime = Time::Now() + shootDelay;
    } else if (Keys::Pressed(Key::T)) {
        OnShot(-Owner().Forward());
    }
}

void DrawShooter::PlanNextShot() {
    nextShootTime = Time::Now() + Random().Float(shootDelayAi - kDelaySpread, shootDelayAi + kDelaySpread);
}

void DrawShooter::Shoot() {
    if (Time::Now() < nextShootTime) return;
    if (!IsAi) Haptics::Pulse(Haptic::MediumImpact);
    Owner().Get<AudioSource>()->Play();
    psMuzzle->Play();

    const Vec3 aim = Aim();
    const Object& bullet = bulletPrefab->SpawnAt(shootPos->Position(), LookRotation(aim));
    bullet.Get<Body>()->SetVelocity(aim * bulletSpeed);
    bullet.Get<Bullet>()->IsAi = IsAi;
    // This replaces the velocity, so the recoil is equally strong however he was moving.
    rb_->SetVelocity(-aim * shootForce);
    StartRoutine(ShootCO());
}

Routine DrawShooter::ShootCO() {
    dir = -dir;
    rotateSpeed = speedRange.y;
    // Keep `dura` within the gap between shots, or the end of one swing cuts the next one short.
    co_await Seconds(dura);
    rotateSpeed = speedRange.x;
}

void DrawShooter::OnShot(Vec3 direction) {
    if (DrawShooterGameManager::Instance().IsDecided()) return;
    // IsDecided reads this, so it is set after the check above; from here on, further hits are
    // ignored.
    down_ = true;
    activated = false;

    jointHand_->Remove();
    rbGun->SetKinematic(false);
    Physics::SetGravity(kDown * kFallGravity);
    Collapse(direction * onShotForce);
    for (Object* piece : shield->Children()) piece->Add<Body>();
    emojiCry->SetActive(true);
    emojiCry->SetParent(nullptr);
    StartRoutine(OnShootCO());
}

void DrawShooter::Collapse(Vec3 velocity) {
    // The limbs take over from the main body, and the hip is pushed last, once they are free to
    // move.
    rb_->SetKinematic();
    mainCollider->SetEnabled(false);
    for (const Ref<Body>& limb : rbHip->Owner().GetAllBelow<Body>()) limb->SetKinematic(false);
    rbHip->SetVelocity(velocity);
}

Routine DrawShooter::OnShootCO() const {
    // The pulse tells of the victim's fate, not the player's.
    const Haptic pulse = IsAi ? Haptic::Failure : Haptic::Success;
    Haptics::Pulse(pulse);

    const auto& game = DrawShooterGameManager::Instance();
    game.SwitchCamera(DrawShooterGameManager::kHitView);
    CameraRig& view = *game.GetActiveCamera();
    view.follow = view.lookAt = rbHip->Owner();

    TimeManager::SetTimeScale(kSlowMotion);
    // Three real seconds at a fifth of the speed show 0.6 seconds of the fall.
    co_await RealSeconds(kSlowMotionSeconds);
    TimeManager::ResetTimeScale();
    GameManager::ChangePhase(IsAi ? GamePhase::SUCCESS : GamePhase::FAILURE);
    Haptics::Pulse(pulse);
}

}  // namespace DrawShooterGame
