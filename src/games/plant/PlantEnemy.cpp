/*
 * Runs an enemy at its target and takes its hits; the last enemy to fall turns the game to
 * success.
 */
#include "games/plant/PlantEnemy.h"

#include "games/plant/PlantFighter.h"
#include "games/plant/PlantGameManager.h"
#include "games/plant/PlantPlayer.h"

namespace Tarvo {

void PlantEnemy::OnFrame() {
    if (!activated) return;
    const std::vector<Ref<PlantFighter>>& fighters = PlantPlayer::Instance().fighters;
    // Fallen fighters leave the list, so its front still stands.
    if (target && target->HasFallen() && !fighters.empty()) target = fighters.front();
    if (target) Face(*target);
    Advance();
}

void PlantEnemy::OnHurt() {
    LoseHitPoint();
    StartRoutine(OnHurtCO());
    if (!HasFallen()) return;

    activated = false;
    std::vector<Ref<PlantEnemy>>& enemies = PlantGameManager::Instance().enemies;
    std::erase(enemies, Ref(*this));
    if (enemies.empty()) GameManager::ChangePhase(GamePhase::SUCCESS);
}

Routine PlantEnemy::OnHurtCO() const {
    co_await Stun();
    if (!HasFallen()) co_return;
    // On top of the stun's 0.5 s, so the body vanishes 1.5 s after the fatal hit.
    co_await Seconds(1);
    Owner().SetActive(false);
}

}  // namespace Tarvo
