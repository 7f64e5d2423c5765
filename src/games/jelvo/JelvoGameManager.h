#pragma once

#include "framework/MiniGame.h"
#include "gameplay/movers/SlideMove.h"
#include "games/jelvo/Jelvo.h"
#include "games/jelvo/JelvoBoss.h"

namespace Tarvo {

/// Half-widths of the arena, and of the stretch that the cannon and the boss move along.
struct ArenaFit {
    float moveRange, halfWidth;
};

/// A cannon shoots upward at bouncing blobs, which split when they die. Every fifth level is a boss's.
class JelvoGameManager final : public Singleton<JelvoGameManager, MiniGame> {
public:
    /// As a size or as hit points, leaves the choice to the level.
    static constexpr int kByLevel = -1;

    Ref<SoftSolver> softBodySolver;
    std::vector<Ref<Object>> jelvoTemplates;  ///< By size, from 1 to 3.
    std::vector<Ref<Object>> initPoses;       ///< Where blobs and the freeze pickup enter.
    std::vector<Material> materials;
    std::vector<Ref<Object>> items;  ///< Templates; the first is the freeze pickup.
    Ref<Object> freezeUi, BossUI;
    Ref<SlideMove> slideMove;
    Ref<Object> leftBlock, rightBlock;
    Ref<Tarvo::JelvoBoss> JelvoBoss;

    int maxJelvoCountPerLevel = 10;
    int spawnDelay = 5;   ///< Seconds between spawns while blobs are alive.
    float initSpeed = 2;  ///< Sideways, of what enters.
    float freezeTime = 5;
    float blockWidth = 5;  ///< From a wall's origin to its inner face.
    int hpBase = 1;

    std::vector<Ref<Jelvo>> jelvos;  ///< The living blobs, oldest first.
    int jelvoCountPerLevel = 0;
    int jelvoLeft = 0;  ///< Still to enter.
    bool isBossLevel = false;

    JelvoGameManager();

    /// `aspect` is the screen's height over its width.
    static ArenaFit FitFor(float aspect);

    /// Creates a blob at a spawn point. Only those whose size is kByLevel count toward the level.
    Jelvo& SpawnJelvo(bool newborn, int size, int hp);
    void OnJelvoDie(const Jelvo& jelvo);
    /// Both saturate.
    int GetJelvoHp() const;
    int GetJelvoBossHp() const;
    void Freeze();

    void OnCreate() override;
    void OnFrame() override;

private:
    void CheckScreenResolution() const;
    void DressScene() override { RandomEnviroments(); }
    void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) override;
    void GameBegin() override;
    Routine GameBeginCO() const;
    Routine GameEndCO() override;
    Routine GenerateItemCO();
    Routine FreezeCO() const;

    bool IsSpawnDue() const;
    Object& SpawnAtRandomPoint(const Object& prefab) const;
    float SpeedTowardMiddle(const Object& entering) const;

    float lastSpawnTime_ = 0;
    int itemCount_ = 0;
};

}  // namespace Tarvo
