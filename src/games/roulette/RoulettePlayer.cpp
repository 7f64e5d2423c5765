/*
 * Carries one contestant through a turn. GameBegin sets it off, OnFrame drives it towards its
 * target, and a runner ends up frozen, either across the finish in OnTriggerBegin or struck in
 * OnHit. Both of these can report an elimination to the manager's OnPlayerDie, and both ask
 * IsTurnDecided() first, so that a turn takes out one contestant at most. After a hit, OnHitCO
 * plays the slow motion and moves the game on.
 */
#include "games/roulette/RoulettePlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "framework/TimeManager.h"
#include "games/roulette/OnHitEvent.h"
#include "games/roulette/RouletteAim.h"
#include "games/roulette/RouletteBall.h"
#include "games/roulette/RouletteCannon.h"
#include "games/roulette/RouletteGameManager.h"

namespace RouletteGame {
namespace {

// The share of the remaining turn made in a frame, so the turning slows as it nears its end: 90
// degrees off becomes 63, then 44.1. It depends on the frame rate.
constexpr float kTurnPerFrame = 0.3f;
constexpr float kSlowMotion = 0.1f;

RouletteGameManager& Game() {
    return RouletteGameManager::Instance();
}

}  // namespace

void RoulettePlayer::OnStart() {
    const Object& holder = *Owner().Parent();
    puppet_ = holder.GetBelow<Puppet>();
    walker_ = Owner().GetBelow<Walker>();
    rb_ = Owner().Get<Body>();
    nameText->Owner().SetParent(Model());
    rbs = holder.GetAllBelow<Body>();
    for (const Ref<Body>& body : rbs) body->Owner().Add<OnHitEvent>().player = this;
}

void RoulettePlayer::GameBegin() {
    walker_->moveTarget = target;
    walker_->SetEnabled(true);
    animator->SetBool("Walk", true);
}

void RoulettePlayer::OnFrame() {
    if (isFreezed) return;
    if (target && !useNavmesh) RunToTarget();
    // RunToTarget may just have cleared target, hence the second test. Steering comes last so that
    // a drag overrides the heading set towards the target; once the finger is up, the runner turns
    // back to it.
    if (target && isPlayer && !IsShooter) Steer();
}

void RoulettePlayer::RunToTarget() {
    const Vec3 way = targetPos - Owner().Position();
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(WithY(way, 0)), kTurnPerFrame));
    if (Length(way) > stopDistance) {
        rb_->SetVelocity(Owner().Forward() * moveSpeed);
        return;
    }
    animator->SetBool("Walk", false);
    rb_->SetVelocity(kZero);
    target = nullptr;
}

void RoulettePlayer::Steer() {
    // A finger that has been down since the spin counts as coming down now.
    if (Pointer::Pressed() || (Pointer::Held() && !lastPos_)) {
        lastPos_ = Pointer::Position();
        useNavmesh = false;
        // A kinematic body does not move by its velocity, and the human's is built kinematic.
        rb_->SetKinematic(false);
    } else if (Pointer::Held() && lastPos_) {
        // The heading comes from the whole drag and is not added up over frames. With the 0.2 and
        // 42 set in AddRig, 100 pixels give 20 degrees, and 300 would give 60 but are held at 42.
        Owner().SetAngles({0, Clamp((Pointer::Position() - *lastPos_).x * rotateScale, -maxAngle, maxAngle), 0});
    }
    rb_->SetVelocity(Owner().Forward() * moveSpeed);
}

void RoulettePlayer::Freeze() {
    isFreezed = true;
    rb_->SetKinematic();
    rb_->SetDetectsCollisions(false);  // Or two who dance on the line could bar it to the third.
    walker_->SetEnabled(false);
}

void RoulettePlayer::OnTriggerBegin(Collider& other) {
    if (isFreezed || other.Owner().tag != "Finish") return;
    // Freezing first makes a second touch of the finish return early, so a runner is counted once.
    Freeze();
    ++Game().goal;
    animator->SetTrigger("Dance");
    Tween::Rotate(Owner(), {0, 180, 0}, 0.5f);
    // The list includes the shooter, hence the plus one: with four in, the third runner across
    // makes 3 + 1 = 4, and the shooter goes out.
    if (Count(Game().playersAlive) == Game().goal + 1 && !Game().IsTurnDecided()) {
        Game().OnPlayerDie(Game().shooterIndex);
    }
}

void RoulettePlayer::OnHit(Vec3 dir) {
    // Every body in rbs reports to this contestant, so one ball may strike several limbs; the
    // first hit counts.
    if (isFreezed || Game().IsTurnDecided()) return;
    const Vec3 way = Normalized(dir);
    Log::Debug("({:.2f}, {:.2f}, {:.2f})", way.x, way.y, way.z);

    animator->SetEnabled(false);
    if (puppet_) puppet_->SetState(Puppet::State::Dead);
    Freeze();  // Were its own body to move on, it would drag the ragdoll along.
    Haptics::Pulse(Haptic::HeavyImpact);
    nameText->Owner().SetActive(false);
    RouletteCannon::Instance().StopShoot();
    RouletteAim::Instance().activated = false;
    Game().OnPlayerDie(playerIndex);

    Game().SwitchCamera(RouletteGameManager::kHitView);
    CameraRig& camera = *Game().GetActiveCamera();
    // Entry 0 is the contestant's own body, which Freeze() has just stopped, so the camera follows
    // the ragdoll's hips in entry 1.
    camera.follow = camera.lookAt = rbs.at(1)->Owner();
    for (const Ref<Body>& body : rbs) body->AddVelocity(way * hitForce);
    StartRoutine(OnHitCO());
}

Routine RoulettePlayer::OnHitCO() const {
    co_await RealSeconds(hitDura);
    TimeManager::SetTimeScale(kSlowMotion);
    // Counted in real time, since three scaled seconds at a tenth of the speed would last thirty.
    // With a hitDura of 0.2, the result comes 3.2 seconds after the hit and a restart after 6.2.
    co_await RealSeconds(3);
    TimeManager::ResetTimeScale();

    if (isPlayer) {
        GameManager::ChangePhase(GamePhase::FAILURE);
    } else if (RouletteGameManager::PlayerLeft() <= 1) {
        GameManager::ChangePhase(GamePhase::SUCCESS);
    } else {
        co_await RealSeconds(3);
        TimeManager::ResetTimeScale();
        MiniGame::Restart();
    }
}

void RoulettePlayer::ShootBegin() const {
    if (IsShooter) animator->SetBool("Aiming", false);
}

void RoulettePlayer::Shoot() {
    if (!IsShooter) return;
    RouletteBall& ball = *ballPrefab->SpawnAt(RouletteAim::Instance().Owner().Position()).Get<RouletteBall>();
    ballPrefab->SetActive(false);
    ball.owner = this;
    ball.Shoot();
}

void RoulettePlayer::Revive() const {
    Object& self = Owner();
    self.SetActive(true);
    for (int i = 0; i < self.ChildCount(); ++i) self.Child(i).SetActive(false);
    self.Child(Random().Int(0, self.ChildCount())).SetActive(true);
}

}  // namespace RouletteGame
