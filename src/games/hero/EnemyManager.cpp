/*
 * Keeps a pool of enemies and sends them in around the player one at a time. They wait in one
 * list, move to another while active, and return on death, when strength and the next boss are
 * worked out from the kill count. The boss stands outside both lists.
 */
#include "games/hero/EnemyManager.h"

#include "engine/core/Random.h"
#include "framework/ui/InGameUI.h"
#include "games/hero/ZorDamageOnTouch.h"
#include "games/hero/ZorGameManager.h"

namespace HeroGame {
namespace {

constexpr int kKillsPerTier = 100;

}  // namespace

void EnemyManager::OnCreate() {
    Singleton::OnCreate();
    for (int i = 0; i < totalCount; ++i) CreateEnemy();
}

void EnemyManager::OnFrame() {
    if (!ZorGameManager::IsPaused() && Count(activeEnemies) < totalCount) SpawnEnemy();
}

void EnemyManager::CreateEnemy() {
    enemies.emplace_back(CopyOf(*enemyTemplate));
}

ZorEnemy& EnemyManager::CopyOf(const Object& prefab) const {
    Object& copy = prefab.Copy(Owner());
    copy.SetActive(false);
    ZorEnemy& enemy = *copy.Get<ZorEnemy>();
    enemy.target = player;
    return enemy;
}

void EnemyManager::SpawnEnemy() {
    if (Time::Now() - lastSpawn_ < spawnDelay) return;
    // The dead rejoin this list at once but may still be active, so those are passed over.
    const auto idle =
        std::ranges::find_if(enemies, [](const Ref<ZorEnemy>& enemy) { return !enemy->Owner().IsActive(); });
    if (idle == enemies.end()) return;

    SendIn(**idle, {});
    // Copied across first, because the erase invalidates the iterator.
    activeEnemies.push_back(*idle);
    enemies.erase(idle);
    lastSpawn_ = Time::Now();
}

void EnemyManager::SpawnBoss() {
    // One boss at a time.
    if (boss) return;
    InGameUI::Instance().ShowBossComing();
    boss = CopyOf(*bossTemplate);
    SendIn(*boss, {.hp = 10, .damage = 5, .exp = 5});
}

void EnemyManager::SendIn(ZorEnemy& enemy, Might might) const {
    Object& object = enemy.Owner();
    enemy.maxHp = AtTier(hpDef) * might.hp;
    enemy.expOnDeath = AtTier(expDef) * might.exp;
    object.Get<ZorDamageOnTouch>()->damage = Vec2(AtTier(damageDef) * might.damage);

    // Starting at the player with a random heading and then backing off leaves the enemy facing
    // the player.
    object.SetPose(player->Position(), Euler(0, static_cast<float>(Random().Int(0, 360)), 0));
    object.MoveAlongSelf(kBack * Random().Float(distance.x, distance.y));
    object.SkipSmoothing();
    enemy.Revive();
}

float EnemyManager::AtTier(Vec2 table) const {
    // Whole tiers only: 99 kills give 0, and 250 give 2, hence x + 2y.
    const int tier = killed / kKillsPerTier;
    return table.x + table.y * static_cast<float>(tier);
}

void EnemyManager::OnEnemyDeath(ZorEnemy& enemy) {
    if (boss.Get() == &enemy) {
        // The field is cleared before the object is destroyed. A boss does not count as a kill.
        std::exchange(boss, nullptr)->Owner().Destroy();
        return;
    }
    ++killed;
    std::erase(activeEnemies, Ref(enemy));
    enemies.emplace_back(enemy);
    if (killed % bossAppearRate == 0) SpawnBoss();
}

}  // namespace HeroGame
