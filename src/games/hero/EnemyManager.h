#pragma once

#include "framework/Singleton.h"
#include "games/hero/ZorEnemy.h"

namespace HeroGame {

/// Sends in a pool of enemies one by one from all round the hero, and a boss now and then. Every hundred kills make a
/// tier, and each tier is tougher.
class EnemyManager final : public Singleton<EnemyManager> {
public:
    Ref<Object> enemyTemplate, bossTemplate;
    Ref<Object> player;
    int totalCount = 100;     ///< The size of the pool, and so the most that are in play.
    Vec2 distance;            ///< From the hero to a newcomer: the least and the most.
    float spawnDelay = 0.3f;  ///< Seconds.
    /// Hit points, touch damage and experience: x in the first tier, and y more in each after it.
    Vec2 hpDef, damageDef, expDef;
    int bossAppearRate = 20;  ///< Kills.

    int killed = 0;                            ///< Without bosses.
    std::vector<Ref<ZorEnemy>> enemies;        ///< Idle in the pool.
    std::vector<Ref<ZorEnemy>> activeEnemies;  ///< Without the boss.
    Ref<ZorEnemy> boss;

    void CreateEnemy();
    /// Unless the last one came too short a time ago.
    void SpawnEnemy();
    /// Unless one is alive.
    void SpawnBoss();
    void OnEnemyDeath(ZorEnemy& enemy);

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Multiples of the tier's values.
    struct Might {
        float hp = 1, damage = 1, exp = 1;
    };

    ZorEnemy& CopyOf(const Object& prefab) const;
    void SendIn(ZorEnemy& enemy, Might might) const;
    float AtTier(Vec2 table) const;

    float lastSpawn_ = 0;
};

}  // namespace HeroGame
