/*
 * Covers the helpers that games share: the singleton lookup, the object pool, the name list and
 * the sound manager. Scene objects are created directly and frames or seconds are run between
 * steps, because destruction, pool timers and the end of sounds take effect as time passes.
 * References to destroyed objects are avoided or checked through Ref, which turns empty.
 */
#include <set>

#include "art/Sounds.h"
#include "framework/GoPool.h"
#include "framework/RandomNames.h"
#include "framework/SoundManager.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, ASingletonIsTheLastCreatedOrElseABlankOne) {
    // Nothing has been created yet, so the lookup makes a blank pool. It survives being
    // overshadowed by a later one and takes over again once that is destroyed.
    GoPool& blank = GoPool::Instance();
    EXPECT_EQ(&GoPool::Instance(), &blank);
    auto& later = Scene::Add("later").Add<GoPool>();
    EXPECT_EQ(&GoPool::Instance(), &later);
    later.Owner().Destroy();
    Frames();
    EXPECT_EQ(&GoPool::Instance(), &blank);
}

TEST_F(ServicesTest, ThePoolReusesGrowsAndForgetsDestroyedCopies) {
    GoPool& pool = GoPool::Instance().Stock(0, Scene::AddTemplate("spark"), 1);
    Frames();
    // Only one copy is in stock, so the second request has to grow the pool to two children.
    Object& first = pool.GetGO(0, true);
    Object& second = pool.GetGO(0, true);
    EXPECT_EQ(pool.Owner().ChildCount(), 2);

    // Inactive copies are the ones handed out again, so this makes the destroyed copy a candidate
    // that the pool must pass over.
    second.SetActive(false);
    second.Destroy();
    RunFor(0.5f);
    first.SetActive(false);
    EXPECT_EQ(&pool.GetGO(0, false), &first);
    EXPECT_TRUE(pool.GetGO(0, false).IsActive());
    // The first hand-out's timer still runs.
    RunFor(0.6f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_THROW(pool.GetGO(1, false), Error);
}

TEST_F(ServicesTest, NamesComeRoundAfterAHundred) {
    std::vector<std::string> names(101);
    std::ranges::generate(names, RandomNames::GetName);
    EXPECT_EQ(names.front(), names.back());
    // The 101st name repeats the first, and one name occurs twice within the round of a hundred,
    // which leaves 99 different ones.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 99U);
}

TEST_F(ServicesTest, SoundsCleanUpAndMusicReplacesMusic) {
    SoundManager& sounds = SoundManager::Instance();
    const Ref<AudioSource> effect = sounds.PlaySound(Art::Sounds::Coin());
    auto& first = Scene::Add("first").Add<AudioSource>(Art::Sounds::Win());
    auto& second = Scene::Add("second").Add<AudioSource>(Art::Sounds::Win());
    sounds.PlayBackgroundMusic(first);
    sounds.PlayBackgroundMusic(second);
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(5);
    // The effect's Ref is empty because its source is removed once it has played out. The first
    // music stops because the second took its place.
    EXPECT_TRUE(!effect && !first.IsPlaying() && second.IsPlaying());
}

}  // namespace
}  // namespace Tarvo
