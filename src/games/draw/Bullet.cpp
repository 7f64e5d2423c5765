#include "games/draw/Bullet.h"

#include "framework/GoPool.h"
#include "games/draw/DrawShooterGameManager.h"

namespace DrawShooterGame {
namespace {

constexpr float kLifeSeconds = 2;

void ShowHitOn(const Object& target) {
    GoPool::Instance().GetGO(Bullet::kHitEffect, true).SetPosition(target.Position());
}

}  // namespace

void Bullet::OnStart() {
    Owner().Destroy(kLifeSeconds);
}

void Bullet::OnTriggerBegin(Collider& other) {
    Object& target = other.Owner();
    if (target.tag == (IsAi ? "Shield" : "EnemyShield")) {
        // The bullet lasts until the end of the frame, so it takes all the balls that it has run into.
        target.Destroy();
        ShowHitOn(target);
        Owner().Destroy();
    } else if (target.tag == "Player") {
        const Ref<DrawShooter> gunman = target.Get<DrawShooter>();
        if (!gunman || gunman->IsAi == IsAi || DrawShooterGameManager::Instance().IsDecided()) return;
        const Vec3 flight = Normalized(Owner().Get<Body>()->Velocity());  // Deactivating would stop it.
        ShowHitOn(target);
        Owner().SetActive(false);
        gunman->OnShot(flight);
    }
}

}  // namespace DrawShooterGame
