// Hero's heaviest moment: the whole horde of a hundred in play while every skill fires at its top level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "games/hero/EnemyManager.h"
#include "games/hero/ZorGameManager.h"
#include "playtest/Session.h"

namespace Tarvo {
namespace {

using namespace HeroGame;

void Horde(benchmark::State& state) {
    Playtest::Session game("hero");
    game.Step(2);
    GameManager::ChangePhase(GamePhase::GAME);
    Zorero& hero = *ZorGameManager::Instance().hero;
    for (const UpgradeItem& item : hero.upgradesConfig.upgrades) {
        while (hero.GetSkillLevel(item.upgradeType) < item.maxLevel) hero.UpgradeSkill(item);
    }
    // It must outlive the horde, which comes as fast as it may and closes in.
    hero.maxHp = hero.hp = 1e9f;
    EnemyManager& horde = EnemyManager::Instance();
    horde.spawnDelay = 0;
    hero.waitChoosingUpgrades = false;
    game.Step(5);
    game.RunUntil([&] { return static_cast<int>(horde.activeEnemies.size()) >= horde.totalCount; });
    game.Step(300);

    std::vector<double> frames;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["enemies"] = static_cast<double>(horde.activeEnemies.size());
}

BENCHMARK(Horde)->Name("hero/horde")->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace Tarvo
