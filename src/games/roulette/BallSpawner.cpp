/*
 * During the GAME phase, spawns a ball of random material every `dura` seconds and sends it off at
 * a fixed velocity. The first comes at once if `nextSpawnTime` is left at 0.
 */
#include "games/roulette/BallSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshView.h"
#include "framework/GameManager.h"

namespace Tarvo {

void BallSpawner::OnFrame() {
    if (!GameManager::IsPhase(GamePhase::GAME) || Time::Now() < nextSpawnTime) return;
    nextSpawnTime = Time::Now() + dura;
    Object& ball = ballPrefab->SpawnAt(Owner().Position(), kNoRotation, Owner());
    ball.Get<MeshView>()->material = Random().Pick(materials);
    ball.Get<Body>()->SetVelocity(velocity);
}

}  // namespace Tarvo
