/*
 * Checks the survival game by whole runs and by staged moments. StartQuietly opens the first pick,
 * then dismisses it with no skill taken and the horde switched off, so that enemies and skills
 * come from SpawnAt, KillEnemies and Raise alone. The helpers reach the hero and the horde through
 * singletons, so a Session must exist before they are called. Upgrades, experience, bosses, the
 * shop and the reward slider are each tested from such a start or straight from the menu.
 */
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldLabel.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "games/hero/EnemyManager.h"
#include "games/hero/ZorGameManager.h"
#include "games/hero/skills/ZorSkillFreeze.h"
#include "games/hero/skills/ZorSkillLaser.h"
#include "games/hero/skills/ZorSkillOrbit.h"
#include "games/hero/ui/HeroUpgradeUI.h"
#include "games/hero/ui/RouletteUI.h"
#include "playtest/Buttons.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

using namespace HeroGame;

ZorGameManager& Game() {
    return ZorGameManager::Instance();
}
Zorero& Hero() {
    return *Game().hero;
}
EnemyManager& Horde() {
    return EnemyManager::Instance();
}

void OpenFirstPick(Session& game) {
    game.Step(2);
    Tap(game, Screen::Center());
}

/// Play with no skill taken and no enemies coming.
void StartQuietly(Session& game) {
    OpenFirstPick(game);
    // Disabling the manager stops its own spawning, while SpawnEnemy can still be called by hand.
    Horde().SetEnabled(false);
    Horde().spawnDelay = 0;
    // Ends the wait for a pick without choosing, so the hero starts with no attack that could kill
    // a test's enemies.
    Hero().waitChoosingUpgrades = false;
    game.Step(3);
}

// Goes up one level at a time, so that each level's step is applied, and does nothing if the level
// is already reached. The type must be in the upgrade table, as the search result is used
// unchecked.
void Raise(SkillType type, int level) {
    const UpgradeItem& item = *std::ranges::find(Hero().upgradesConfig.upgrades, type, &UpgradeItem::upgradeType);
    while (Hero().GetSkillLevel(type) < level) Hero().UpgradeSkill(item);
}

ZorEnemy& SpawnAt(Vec3 position) {
    Horde().SpawnEnemy();
    // Relies on SpawnEnemy putting the new enemy at the end of the active list.
    ZorEnemy& enemy = *Horde().activeEnemies.back();
    enemy.Owner().SetPosition(position);
    return enemy;
}

void KillEnemies(int count) {
    // Each enemy dies before the next is spawned, so a large count needs no large crowd.
    for (int i = 0; i < count; ++i) SpawnAt({0, 0, 12}).OnHurt(1e6f, 0, kZero);
}

// Makes each seed a test of its own, which can be run and reported alone.
class EverySeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(EverySeed, ARunnerOutlastsTwoBossesAndSeveralPicks) {
    EXPECT_THAT(Session("hero", {.seed = GetParam()}).Play(Intent::Win), EndedAsMeant());
}

// On seeds 7, 18 and 20 the runner once met its first boss with level-one skills, or was pinned against the stones.
INSTANTIATE_TEST_SUITE_P(Hero, EverySeed, testing::Values(1U, 3U, 7U, 18U, 20U));

TEST(Hero, TheResultIsTheTimeSurvived) {
    Session game("hero");
    StartQuietly(game);
    // The clock drops the fraction: 125.4 seconds are two minutes and five.
    Game().timeAlive = 125.4f;
    Hero().OnHurt(1000, 0, kZero);
    game.RunFor(1.5f);
    EXPECT_EQ(GameComplete::Instance()._score->Text(), "2:05");
    EXPECT_EQ(GameComplete::Instance().coin, 50);
}

TEST(Hero, StandingStillDiesSoon) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        const Attempt attempt = Session("hero", {.seed = seed}).Play(Intent::Lose);
        EXPECT_THAT(attempt, EndedAsMeant());
        EXPECT_LT(attempt.seconds, 90);
    }
}

TEST(Hero, PlayGoesOnAfterEverySkillHasReachedItsTopLevel) {
    Session game("hero");
    game.Step();
    Hero().expScale = 40;
    // One attempt that runs out of time, with the hero still alive.
    game.Play(Intent::Win, 170);

    int picks = 0;
    for (const UpgradeItem& item : Hero().upgradesConfig.upgrades) {
        EXPECT_EQ(Hero().GetSkillLevel(item.upgradeType), item.maxLevel) << item.name;
        picks += item.maxLevel;
    }
    // More levels gained than there were picks to take proves that the hero kept levelling after
    // the table was exhausted, and the checks below that no empty pick stopped the game.
    EXPECT_GT(Hero().level, picks + 3);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    EXPECT_FALSE(Game().paused);
}

TEST(Hero, TheFirstPickOffersThreeAttacksAndHoldsTheClock) {
    Session game("hero");
    OpenFirstPick(game);
    game.RunFor(2);
    EXPECT_EQ(InGameUI::Instance()._scoreText->Text(), "0:00");
    EXPECT_TRUE(Horde().activeEnemies.empty());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    ASSERT_EQ(Count(Hero().upgradeItems), 3);
    EXPECT_TRUE(std::ranges::none_of(Hero().upgradeItems, &UpgradeItem::isPassive));

    // Of the three offers, 3 and -1 are out of range and ignored. The first 1 takes the middle
    // offer and closes the pick, so the second 1 and the 0 add nothing.
    for (const int index : {3, -1, 1, 1, 0}) Hero().SelectUpgrade(index);
    ASSERT_EQ(Count(Hero().skillsAttack), 1);
    EXPECT_EQ(Hero().GetSkillLevel(Hero().upgradeItems[1].upgradeType), 1);
    // The two seconds spent in the pick do not count, so the clock reads one second and not three.
    game.RunFor(1.2f);
    EXPECT_EQ(InGameUI::Instance()._scoreText->Text(), "0:01");
}

TEST(Hero, ExperienceCarriesOverAndThePickOffersWhatRemains) {
    Session game("hero");
    StartQuietly(game);
    for (const UpgradeItem& item : Hero().upgradesConfig.upgrades) {
        // Leaves Armor one level short, which makes it the sole offer.
        Raise(item.upgradeType, item.maxLevel - (item.upgradeType == SkillType::Armor ? 1 : 0));
    }
    Hero().hp = 1;
    // The first level costs 30, so 50 points leave 20 towards the next 60. The 45 added later make
    // 65, which leaves 5 towards 90. By then no upgrade remains, and the level passes without a
    // pause.
    Hero().AddExp(50);
    game.RunFor(0.5f);
    EXPECT_EQ(Hero().hp, Hero().maxHp);
    EXPECT_FALSE(IsButtonShown("Offer1"));
    Click(game, "Offer0");
    game.Step(3);
    const Slider& bar = *InGameUI::Instance().SliderExp;
    EXPECT_EQ(std::pair(bar.value, bar.max), std::pair(20.0f, 60.0f));

    Hero().AddExp(45);
    EXPECT_FALSE(Game().paused);
    EXPECT_EQ(std::pair(bar.value, bar.max), std::pair(5.0f, 90.0f));
}

TEST(Hero, ArmorSoftensHitsAndTheDeadGainNothing) {
    Session game("hero", {.prepare = [] { GameManager::SetSpeedLvl(3); }});
    StartQuietly(game);
    Raise(SkillType::Heart, 1);
    // The saved level and the first Heart level multiply: 100 * 1.3 * 1.1 = 143.
    EXPECT_FLOAT_EQ(Hero().hp, 100 * 1.3f * 1.1f);
    Raise(SkillType::Armor, 1);
    Hero().OnHurt(5.5f, 0, kZero);
    // This hit lands in the same instant as the last and is ignored. The first cost 2.5 of its 5.5
    // points, which the label shows as 2.
    Hero().OnHurt(50, 0, kZero);
    EXPECT_FLOAT_EQ(Hero().hp, Hero().maxHp - 2.5f);
    EXPECT_EQ(Hero().Owner().GetBelow<WorldLabel>()->Text(), "-2");

    // Outlasts the half second in which a further hit is ignored, so that the next one kills.
    game.RunFor(0.6f);
    Hero().OnHurt(1000, 0, kZero);
    // Enough experience for several levels, yet a dead hero must not be offered a pick, which
    // would pause the game.
    Hero().AddExp(1000);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    EXPECT_EQ(Hero().hp, 0);
    EXPECT_FALSE(Game().paused);
}

TEST(Hero, ALastingTouchCostsOneHitEveryHalfSecond) {
    Session game("hero");
    StartQuietly(game);
    SpawnAt({0.6f, 0, 0});
    // Hits fall at about 0, 0.5, 1 and 1.5 seconds, which makes four.
    game.RunFor(1.8f);
    EXPECT_EQ(Hero().hp, Hero().maxHp - 4 * Horde().damageDef.x);
}

TEST(Hero, BossesComeOneAtATimeChaseTheHeroAndStandStillWhenHeld) {
    Session game("hero");
    StartQuietly(game);
    KillEnemies(20);
    const Ref<ZorEnemy> boss = Horde().boss;
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->hp, 10 * Horde().hpDef.x);
    // Stops at 119 kills, one short of the next boss. The boss's own death is not counted, so one
    // more kill makes 120 and brings a boss with one step more health.
    KillEnemies(99);
    EXPECT_EQ(Horde().boss, boss);

    // A pause and a freeze must hold the boss equally. Each round first sees it come closer, so
    // that standing still afterwards means something; the hero stands at the origin, so the length
    // of its position is the distance.
    for (bool* held : {&Game().paused, &boss->isFreezed}) {
        const float distance = Length(boss->Owner().Position());
        game.RunFor(1);
        EXPECT_LT(Length(boss->Owner().Position()), distance - 1);
        *held = true;
        game.Step(2);
        const Vec3 position = boss->Owner().Position();
        game.RunFor(0.5f);
        EXPECT_EQ(boss->Owner().Position(), position);
        *held = false;
    }

    boss->OnHurt(1e6f, 0, kZero);
    EXPECT_EQ(Horde().killed, 119);
    KillEnemies(1);
    EXPECT_EQ(Horde().boss->hp, 10 * (Horde().hpDef.x + Horde().hpDef.y));
}

TEST(Hero, AnEnemyThatIsReusedAtOnceIsNotDraggedBackByItsLastBlow) {
    Session game("hero");
    StartQuietly(game);
    while (Count(Horde().enemies) > 1) Horde().SpawnEnemy();
    // One idle enemy is left by now. This takes it, so that the spawn right after its death gets
    // the same one back while the push from the blow is still fresh.
    ZorEnemy& enemy = SpawnAt({2, 0, 0});
    enemy.OnHurt(1e6f, 1, kLeft);
    Horde().SpawnEnemy();
    game.RunFor(0.5f);
    // The allowance of 2 covers what the enemy walks in half a second from its new place.
    EXPECT_GT(Length(enemy.Owner().Position()), Horde().distance.x - 2);
}

TEST(Hero, EachAttackHurtsOrFreezesEnemiesAndSparesTheHero) {
    using enum SkillType;
    for (const SkillType type : {Sword, Orbit, Laser, Fireball, Freeze}) {
        Session game("hero");
        StartQuietly(game);
        Raise(type, 1);
        // A ring at every 30 degrees puts an enemy in each direction an attack might take. Without
        // a target they do not close in, so any health the hero lost would be his own skill's
        // doing.
        for (int i = 0; i < 12; ++i)
            SpawnAt(Euler(0, 30.0f * static_cast<float>(i), 0) * kForward * 2.4f).target = nullptr;
        const auto anyFrozen = [] {
            return std::ranges::any_of(Horde().activeEnemies, [](const auto& enemy) { return enemy->isFreezed; });
        };
        // Freeze does no killing here, so a frozen enemy counts as its success.
        EXPECT_TRUE(game.RunUntil([&] { return type == Freeze ? anyFrozen() : Horde().killed > 0; }, 4))
            << static_cast<int>(type);
        EXPECT_EQ(Hero().hp, Hero().maxHp);
    }
}

TEST(Hero, SkillsGrowByTheirSteps) {
    Session game("hero");
    StartQuietly(game);
    // Entry i is the value expected at level i + 1: at level 5 Orbit has three shields, and at
    // level 4 Laser has three beams.
    constexpr std::array kShields{1, 2, 2, 2, 3, 3, 3, 4};
    constexpr std::array kBeams{1, 2, 2, 3, 3, 4};
    constexpr std::array kIceSeconds{2, 3, 3, 4, 5, 5, 6};
    for (int i = 0; i < Count(kShields); ++i) {
        Raise(SkillType::Orbit, i + 1);
        EXPECT_EQ(std::ranges::count_if(Scene::Find<ZorSkillOrbit>()->shields,
                                        [](const auto& shield) { return shield->IsActive(); }),
                  kShields[i]);
    }
    for (int i = 0; i < Count(kBeams); ++i) {
        Raise(SkillType::Laser, i + 1);
        EXPECT_EQ(Scene::Find<ZorSkillLaser>()->count, kBeams[i]);
    }
    for (int i = 0; i < Count(kIceSeconds); ++i) {
        Raise(SkillType::Freeze, i + 1);
        EXPECT_EQ(Scene::Find<ZorSkillFreeze>()->damageDura, kIceSeconds[i]);
    }
}

TEST(Hero, TheShopOpensAtAHundredCoins) {
    for (const float coins : {99.0f, 100.0f}) {
        Session game("hero", {.prepare = [coins] { GameManager::SetCoins(coins); }});
        game.Step(3);
        ASSERT_EQ(IsButtonShown("Speed"), coins == 100);
        if (coins < 100) continue;
        Click(game, "Speed");
        // Called with no coins left after the first purchase, so it must change nothing: power
        // stays at 1 while speed has gone to 2.
        HeroUpgradeUI::Instance().UpgradePower();
        EXPECT_EQ(GameManager::Coins(), 0);
        EXPECT_EQ(std::pair(GameManager::SpeedLvl(), GameManager::PowerLevel()), std::pair(2, 1));
        EXPECT_EQ(HeroUpgradeUI::Instance().costTexts[0]->Text(), "200");
        EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::MAIN_MENU);
    }
}

TEST(Hero, TheRewardSliderSweepsThroughItsBandsUntilAPress) {
    Session game("hero");
    game.Step();
    Object& object = Scene::Add("Slider");
    auto& slider = object.Add<RouletteUI>();
    slider.arrow = object.AddChild("Arrow");
    slider.coinText = Ui::AddLabel(object, {}, "");
    slider.totalCoinText = Ui::AddLabel(object, {}, "");
    slider.max = 360;

    // The sweep goes down to 20 and back up, so the press comes at the second 40, and the reward
    // must still be 40 a second later.
    for (const int reward : {50, 40, 30, 20, 30, 40}) {
        ASSERT_TRUE(game.RunUntil([reward] { return GameComplete::Instance().coin == reward; }, 1.1f)) << reward;
    }
    Tap(game, Screen::Center());
    game.RunFor(1);
    EXPECT_EQ(slider.coinText->Text(), "40");
}

TEST(Hero, ABrokenSkillTableIsRejected) {
    for (const char* entries : {
             R"({"type": "Bow"})",
             R"({"type": "Sword", "name": "", "icon": "", "levels": []})",
             R"({"type": "Heart", "name": "", "icon": "", "passive": true, "levels": [{"desc": "", "value": 2}]})",
         }) {
        // Parsed outside the check, so the error has to come from Read and not from malformed
        // JSON.
        const Json table = Json::Parse(fmt::format(R"({{"upgrades": [{}]}})", entries), "table");
        EXPECT_THROW(UpgradesConfig::Read(table), Error) << entries;
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
