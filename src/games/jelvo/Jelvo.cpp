/*
 * Takes a blob from its spawn to its death. OnSpawn sets its look and hit points, and after a
 * delay Launch puts it under the solver, where contacts with walls push it about. Damage goes
 * through Hurt. A blob of size 2 or more first spawns two halves through JelvoGameManager; then
 * OnDeath splats it, reports it, may drop a coin and destroys it.
 */
#include "games/jelvo/Jelvo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "games/jelvo/JelvoGameManager.h"

namespace Tarvo {

void SlideIn(Object& entering, float speed) {
    constexpr float kDistance = 1.5f;
    Tween::MoveX(entering, entering.Position().x + (speed > 0 ? kDistance : -kDistance), kSlideInSeconds);
}

void Jelvo::OnCreate() {
    softBodyActor = Owner().Get<SoftBody>();
    view_ = Owner().GetBelow<MeshView>();
    hpText = Owner().GetBelow<WorldLabel>();
}

void Jelvo::OnSpawn(bool newborn, float initSpeed, const Material& material) {
    view_->material = material;
    StartRoutine(OnSpawnCO(newborn, initSpeed));
    hp = static_cast<float>(maxHp);
    // Takes nothing off, but writes the label.
    Hurt(0);
}

Routine Jelvo::OnSpawnCO(bool newborn, float initSpeed) {
    // A height of 4 gives 4 * 2.5 = 10 with the default factor; from a height of 6 on, the cap of
    // 15 holds.
    bounce = std::min(Owner().Position().y * bounceFactor, maxBounce);
    if (newborn) SlideIn(Owner(), initSpeed);
    co_await Seconds(kSlideInSeconds);
    // Halves and the boss's drops come with a speed of 0, so this adds nothing to the push they
    // had from their own Launch.
    Launch(initSpeed);
}

void Jelvo::PlaceAt(Vec3 position) const {
    Owner().Get<Body>()->Teleport(position, kNoRotation);
}

void Jelvo::Launch(float speed) const {
    Owner().SetParent(JelvoGameManager::Instance().softBodySolver->Owner());
    softBodyActor->AddVelocity(kRight * speed);
}

void Jelvo::Hurt(float damage) {
    // A dead blob lingers until its object is destroyed, and further hits in that time must not
    // score or kill it again.
    if (hp <= 0) return;
    GameManager::AddScore(damage);
    hp -= damage;
    // Less than one whole point counts as dead: 1.4 - 0.5 leaves 0.9, which becomes 0.
    if (hp < 1) {
        hp = 0;
        Haptics::Pulse(Haptic::MediumImpact);
        if (size >= 2) {
            StartRoutine(OnDeathCO());
        } else {
            OnDeath();
        }
    }
    hpText->SetText(hp >= 1 ? std::to_string(ToInt(hp)) : "");
}

Routine Jelvo::OnDeathCO() {
    const Ref<Jelvo> right = SpawnHalf(1), left = SpawnHalf(-1);
    co_await Seconds(0.01f);
    if (right) right->Launch(collideForce);
    if (left) left->Launch(-collideForce);
    // Comes after the halves are spawned, so they are on the manager's list when this blob leaves
    // it. Otherwise the list could be empty for a moment and the level won too soon.
    OnDeath();
}

Jelvo& Jelvo::SpawnHalf(float side) const {
    // Rounds down, but not below 1: 7 hit points give 3 to each half, and 1 gives 1.
    Jelvo& half = JelvoGameManager::Instance().SpawnJelvo(false, size - 1, std::max(maxHp / 2, 1));
    half.PlaceAt(Owner().Position() + kRight * (side * radius));
    return half;
}

void Jelvo::OnDeath() {
    Splat();
    JelvoGameManager::Instance().OnJelvoDie(*this);
    if (Random().Float() <= coinRate) DropCoin();
    Owner().Destroy(0.1f);
}

void Jelvo::Splat() const {
    Object& splat = psSplat->Owner();
    splat.SetParent(nullptr);
    // Gets a second of its own, as the blob is destroyed after 0.1 seconds.
    splat.SetPosition(Owner().Position()).Destroy(1);
    psSplat->SetColor(view_->material.color).Play();
}

void Jelvo::DropCoin() const {
    Object& coin = GoPool::Instance().GetGO(kPooledCoin, false);
    // The HUD flies the same coins, and leaves them under itself.
    coin.SetParent(GoPool::Instance().Owner());
    coin.SetPosition(Owner().Position()).SkipSmoothing();
}

void Jelvo::Bounce(const Contact& contact) {
    // Contacts that last call this as well, so without the delay a blob resting on a wall would be
    // pushed again and again.
    if (Time::Now() - lastCollideTime_ < collideDelay || contact.Other().tag != "Wall") return;
    // On a ball the normal runs from the contact point to the centre. The point itself is a step old, and would skew
    // it.
    softBodyActor->AddVelocity(contact.normal * bounce);
    lastCollideTime_ = Time::Now();
}

void Jelvo::OnTriggerBegin(Collider& other) {
    if (other.Owner().name != "DeadZone") return;
    Log::Debug("dead zone");
    // Dies the usual way, with score and halves.
    Hurt(hp);
}

}  // namespace Tarvo
