/*
 * Runs a level from its start to its result. GameBegin chooses the form: on a normal level OnFrame
 * sends in a set number of blobs, and the level is won when none is still to come and none is
 * alive. On a boss level GameBeginCO brings in the boss, whose defeat ends it. Halves and the
 * boss's drops come from SpawnJelvo too and stand in `jelvos` until OnJelvoDie removes them, but
 * `jelvoLeft` counts just the level's own blobs still to come.
 */
#include "games/jelvo/JelvoGameManager.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/tweens/Tween.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/UpgradeUI.h"
#include "games/jelvo/RouletteUI.h"

namespace Tarvo {
namespace {

constexpr int kFirstLevelCount = 5;
constexpr int kBossEvery = 5;  // Levels.
constexpr float kBossDescent = 5, kBossEntranceSeconds = 2;
constexpr int kLeftAtPickup = 6;
constexpr float kPickupSeconds = 5;
/// Above the cannon's reach.
constexpr float kLowestFrozen = 3.5f;

/// The most that a blob of the current level can have, in units of `hpBase`.
int TopHp() {
    // The formula below would give 0 here, as 5 * 1 - 5 is 0.
    if (GameManager::CurrentLevel() == 1) return 1;
    const auto level = static_cast<float>(GameManager::CurrentLevel());
    // Level 3 gives 1.21 * 10 = 12.1, and so 12 units.
    return ToInt(std::pow(1.1f, level - 1) * (5 * level - 5));
}

}  // namespace

JelvoGameManager::JelvoGameManager()
    : Singleton(
          {.startOn = StartOn::StartButton, .keepsScore = true, .restartKeyResetsTime = false, .hasLevelKey = false}) {}

void JelvoGameManager::OnCreate() {
    Singleton::OnCreate();
    CheckScreenResolution();
}

// `aspect` is height over width, so a taller screen gets a narrower arena: 2.2 takes the first
// row, 1.6 the second and 1.3 the last.
ArenaFit JelvoGameManager::FitFor(float aspect) {
    if (aspect > 2) return {3.5f, 4};
    if (aspect > 1.3339844f) return {4, 4.5f};
    return {5.5f, 6};
}

void JelvoGameManager::CheckScreenResolution() const {
    const ArenaFit fit = FitFor(Screen::Height() / Screen::kWidth);
    JelvoBoss->moveRangeX = slideMove->moveRange = fit.moveRange;
    // Each wall is set outward by `blockWidth`: with a half width of 4 and a block width of 1,
    // they stand at -5 and 5.
    leftBlock->SetPosition(WithX(leftBlock->Position(), -fit.halfWidth - blockWidth));
    rightBlock->SetPosition(WithX(rightBlock->Position(), fit.halfWidth + blockWidth));
}

void JelvoGameManager::OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) {
    MiniGame::OnGamePhaseChanged(oldPhase, newPhase);
    if (newPhase != GamePhase::MAIN_MENU) return;
    UpgradeUI::Instance().Owner().SetActive(true);
    GameComplete::Instance().Hide();
}

void JelvoGameManager::GameBegin() {
    MiniGame::GameBegin();
    UpgradeUI::Instance().Owner().SetActive(false);

    const int level = GameManager::CurrentLevel();
    isBossLevel = level % kBossEvery == 0;
    jelvoCountPerLevel = jelvoLeft = level == 1 ? kFirstLevelCount : maxJelvoCountPerLevel;
    JelvoBoss->Owner().SetActive(isBossLevel);
    ProgressBar::UpdateLevelValue(isBossLevel ? GetJelvoBossHp() : jelvoCountPerLevel);
    if (isBossLevel) {
        // Lifted by the distance that GameBeginCO lowers it again.
        JelvoBoss->Owner().MoveAlongSelf(kUp * kBossDescent);
        StartRoutine(GameBeginCO());
    }
}

Routine JelvoGameManager::GameBeginCO() const {
    BossUI->SetActive(true);
    Tween::MoveLocalY(JelvoBoss->Owner(), JelvoBoss->Owner().Position().y - kBossDescent, kBossEntranceSeconds);
    co_await Seconds(kBossEntranceSeconds);
    // Set for each entrance, as a defeat leaves it at 0, and before the boss's GameBegin, whose
    // loop runs only while `damage` is below `hp`.
    JelvoBoss->hp = static_cast<float>(GetJelvoBossHp());
    JelvoBoss->GameBegin();
    BossUI->SetActive(false);
}

int JelvoGameManager::GetJelvoHp() const {
    int units = GameManager::CurrentLevel();
    // The level's first blob has as many units as the level's number. Later ones lie between that
    // and TopHp: at level 3, where TopHp is 12, a draw of 3 with 9 blobs gives 3 + 9 * 3 / 9 = 6.
    if (jelvoLeft != jelvoCountPerLevel) {
        const auto least = static_cast<float>(units), count = static_cast<float>(jelvoCountPerLevel);
        units = ToInt(least + (static_cast<float>(TopHp()) - least) * Random().Float(1, count) / count);
    }
    return ToInt(static_cast<double>(units) * hpBase);
}

int JelvoGameManager::GetJelvoBossHp() const {
    // At level 5 TopHp is 29, so the boss has 87 times `hpBase`.
    return ToInt(3.0 * TopHp() * hpBase);
}

void JelvoGameManager::OnFrame() {
    MiniGame::OnFrame();
    if (IsSpawnDue()) SpawnJelvo(true, kByLevel, kByLevel);
}

bool JelvoGameManager::IsSpawnDue() const {
    if (!GameManager::IsPhase(GamePhase::GAME) || isBossLevel || jelvoLeft <= 0) return false;
    // An empty arena gets its next blob at once, without waiting for the delay.
    return jelvos.empty() || Time::Now() - lastSpawnTime_ >= static_cast<float>(spawnDelay);
}

Jelvo& JelvoGameManager::SpawnJelvo(bool newborn, int size, int hp) {
    // A size of kByLevel marks one of the level's own blobs. Only these restart the spawn delay,
    // lower `jelvoLeft` and get a starting speed.
    const bool counts = size == kByLevel;
    // A given size n takes template n - 1. The random draw starts at 1, so it passes over the
    // first template.
    Object& object = SpawnAtRandomPoint(*jelvoTemplates.at(counts ? Random().Int(1, 3) : size - 1));
    Jelvo& jelvo = *object.Get<Jelvo>();
    jelvo.maxHp = hp == kByLevel ? GetJelvoHp() : hp;
    jelvo.OnSpawn(newborn, counts ? SpeedTowardMiddle(object) : 0, Random().Pick(materials));
    jelvos.emplace_back(jelvo);

    if (counts) {
        lastSpawnTime_ = Time::Now();
        // Lowered after GetJelvoHp has run, which knows the first blob by the untouched count.
        --jelvoLeft;
    }
    // Halves spawn without changing `jelvoLeft`, so the count can be met here several times;
    // `itemCount_` lets just the first start a pickup.
    if (jelvoLeft == kLeftAtPickup && itemCount_ == 0) StartRoutine(GenerateItemCO());
    return jelvo;
}

Object& JelvoGameManager::SpawnAtRandomPoint(const Object& prefab) const {
    return prefab.SpawnAt(Random().Pick(initPoses)->Position());
}

float JelvoGameManager::SpeedTowardMiddle(const Object& entering) const {
    return entering.Position().x > 0 ? -initSpeed : initSpeed;
}

void JelvoGameManager::OnJelvoDie(const Jelvo& jelvo) {
    std::erase_if(jelvos, [&](const Ref<Jelvo>& living) { return living.Get() == &jelvo; });
    // Here the boss decides the end, so an empty list means nothing.
    if (isBossLevel) return;
    // Shows how many of the level's blobs have been sent in: with 10 in all and 4 to come, it is
    // 6. Halves don't change it.
    ProgressBar::UpdateProgress(jelvoCountPerLevel - jelvoLeft);
    if (jelvoLeft == 0 && jelvos.empty()) GameManager::ChangePhase(GamePhase::SUCCESS);
}

Routine JelvoGameManager::GenerateItemCO() {
    // Raised before the first wait, or blobs spawned during that second could start another
    // pickup.
    ++itemCount_;
    co_await Seconds(1);
    const Ref<Object> item = SpawnAtRandomPoint(*items.at(0));
    const float speed = SpeedTowardMiddle(*item);
    SlideIn(*item, speed);
    co_await Seconds(kSlideInSeconds);
    // The slide is over, and physics takes the pickup on from here.
    item->Get<Body>()->SetKinematic(false).AddVelocity(kRight * speed);
    item->Destroy(kPickupSeconds);
}

void JelvoGameManager::Freeze() {
    softBodySolver->SetEnabled(false);
    freezeUi->SetActive(true);
    for (const Ref<Jelvo>& jelvo : jelvos) {
        if (!jelvo) continue;
        const Vec3 position = jelvo->Owner().Position();
        // Lifts just the low blobs: one at height 2 goes to 3.5, one at 5 stays.
        if (position.y < kLowestFrozen) jelvo->PlaceAt(WithY(position, kLowestFrozen));
    }
    StartRoutine(FreezeCO());
}

Routine JelvoGameManager::FreezeCO() const {
    co_await Seconds(freezeTime);
    freezeUi->SetActive(false);
    softBodySolver->SetEnabled(true);
}

Routine JelvoGameManager::GameEndCO() {
    if (Won()) {
        // The boss's drops may outlive it; a normal level is won with the list already empty.
        for (const Ref<Jelvo>& jelvo : jelvos) jelvo->Owner().Destroy(1);
        PlayConfetti();
    }
    co_await Seconds(1);
    ShowResult(GameManager::Score() - GameManager::currentCoin());

    if (!Won()) {
        // Cleared after ShowResult has had the score. A win keeps it.
        GameManager::SetScore(0);
    } else if (isBossLevel) {
        RouletteUI::Instance().Owner().SetActive(true);
        RouletteUI::Instance().Spin();
    }
}

}  // namespace Tarvo
