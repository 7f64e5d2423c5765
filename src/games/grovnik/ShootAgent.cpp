/*
 * Sends pooled shots from the muzzle along a fixed direction, one per `shootDelay`, for as long as
 * the component runs.
 */
#include "games/grovnik/ShootAgent.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"

namespace Tarvo {
namespace {

constexpr float kRange = 20;

}  // namespace

void ShootAgent::OpenFire(Vec3 direction) {
    dir = direction;
    Owner().SetActive(true);
}

void ShootAgent::OnStart() {
    // Keeps a rank from firing in step.
    lastShoot_ = Time::Now() - Random().Float(0, shootDelay);
}

void ShootAgent::OnFrame() {
    if (Time::Now() - lastShoot_ < shootDelay) return;
    lastShoot_ = Time::Now();

    Object& shot = GoPool::Instance().GetGO(kPooledShot, true).SetPosition(shootPos->Position());
    // A reused shot may still have its earlier flight running, which would compete with the new
    // one. At speed 20 a flight lasts 20 / 20 = 1 second.
    Tween::KillAll(shot);
    Tween::Move(shot, shootPos->Position() + dir * kRange, kRange / speed);
}

}  // namespace Tarvo
