/*
 * Plays the survival scene as its player and checks hunger, damage, items, the crate, the moving
 * platform and the camera. The tests place the player directly beside what they examine, then let
 * keys and simulated time do the rest. Hunger runs on in every test, so long waits have to end
 * before it kills. The fixture counts deaths through the player's own event, which shows that
 * death is reported once.
 */
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/ui/Ui.h"
#include "samples/survival/Axe.h"
#include "samples/survival/Crate.h"
#include "samples/survival/DamageSource.h"
#include "samples/survival/Gem.h"
#include "samples/survival/MovingPlatform.h"
#include "samples/survival/PlayerController.h"
#include "samples/survival/PlayerFollow.h"
#include "support/Playtest.h"

namespace SurvivalSample {
namespace {

using namespace Playtest;

class SurvivalPlayer : public testing::Test {
protected:
    SurvivalPlayer() {
        game.Step();
        player = Scene::Find<PlayerController>();
        player->PlayerDied.emplace_back([this] { ++deaths; });
    }

    // Inside the fixture this name hides the physics component, which is why a test below has to
    // write Tarvo::Body.
    Object& Body() const { return player->Owner(); }
    /// Where the player stands now, with the platform and the embers out of reach.
    void Put(Vec3 at) {
        Body().SetPosition(at);
        game.Step(2);
    }
    Vec3 Embers() const { return Scene::Find<DamageSource>()->Owner().Position(); }

    Session game{"survival"};
    Ref<PlayerController> player;
    int deaths = 0;
};

TEST_F(SurvivalPlayer, HungerTakesAPointAtOnceAndOneEveryHalfSecondUntilDeathAt49AndAHalf) {
    // The fixture's single step has already taken the first point. Of the rest, 98 are gone after
    // 49 s, which leaves 1 at 49.4 s, and the last goes at 49.5 s.
    EXPECT_EQ(player->Food, 99);
    game.RunFor(49.4f);
    EXPECT_EQ(player->Food, 1);
    EXPECT_FALSE(player->IsDead());
    game.RunFor(0.2f);
    EXPECT_EQ(player->Food, 0);
    EXPECT_TRUE(player->IsDead());
    game.RunFor(2);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SurvivalPlayer, HealingAndEatingStopAtTheStartingValues) {
    player->Rehab(50);
    player->Eat(50);
    EXPECT_EQ(player->Health, 100);
    EXPECT_EQ(player->Food, 100);
    player->TakeDamage(30);
    player->Rehab(10);
    // 100 - 30 + 10: below the limit, healing adds exactly what it is given.
    EXPECT_EQ(player->Health, 80);
}

TEST_F(SurvivalPlayer, TheEmbersHurtOnEntryAndEveryTenthOfASecondUntilLeft) {
    Put(Embers());
    EXPECT_GE(player->Health, 98);
    game.RunFor(1);
    // Ten more hits in a second on top of the one or two on entry; the margin allows for the frame
    // in which a hit falls.
    EXPECT_NEAR(player->Health, 88, 2);
    Put(Embers() + kRight * 6.0f);
    const int left = player->Health;
    game.RunFor(1);
    EXPECT_EQ(player->Health, left);

    // Back in at full health: the hundredth hit, 9.9 s on, kills.
    player->Rehab(100);
    Put(Embers());
    // Hunger can't be the cause of this death: the whole test lasts about 12 s and costs some 25
    // points of food.
    game.RunFor(9.7f);
    EXPECT_FALSE(player->IsDead());
    game.RunFor(0.4f);
    EXPECT_EQ(player->Health, 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(SurvivalPlayer, AThrownItemLeavesTheHandAndLandsWhileThePlayerIsSpared) {
    auto& axe = *Scene::Find<Axe>();
    ASSERT_TRUE(player->Inventory->AddItem(axe));
    axe.OnPickup();
    player->Inventory->UseItem(axe);
    // Standing in the embers makes the sparing visible, since the player would otherwise lose
    // health every tenth of a second.
    Put(Embers());
    PressKey(game, Key::R);
    const int thrownAt = player->Health;
    EXPECT_FALSE(player->GetCurrentItem());
    EXPECT_TRUE(player->Inventory->Slot(0).IsEmpty());
    EXPECT_FALSE(axe.Owner().IsWithin(Body()));
    EXPECT_TRUE(axe.Owner().Get<Tarvo::Body>());
    // Longer than one interval between hits, so an unspared player would have lost at least a
    // point.
    game.RunFor(0.15f);
    EXPECT_EQ(player->Health, thrownAt);
    game.RunFor(1.5f);
    EXPECT_LT(player->Health, thrownAt);
    EXPECT_TRUE(axe.Owner().IsActive());
    EXPECT_NEAR(axe.Owner().Position().y, 0, 0.3f);
}

TEST_F(SurvivalPlayer, PickingUpWithEveryNameTakenLeavesTheItemWhereItLies) {
    for (int id = 0; id < Inventory::SLOTS; ++id) {
        auto& gem = Scene::Add("Filler").Add<Gem>();
        // The names have to differ; equal ones would stack in one slot and leave the others free.
        gem.Name = "Filler " + std::to_string(id);
        game.Step();
        player->Inventory->AddItem(gem);
    }
    auto& axe = *Scene::Find<Axe>();
    Put(axe.Owner().Position() + kBack * 0.6f);
    EXPECT_EQ(player->InteractItem().Get(), &axe);
    PressKey(game, Key::F);
    // Gives the pickup time to run its course, so that the checks see its result and not a state
    // halfway.
    game.RunFor(1.5f);
    EXPECT_TRUE(axe.Owner().IsActive());
    EXPECT_EQ(axe.Slot, nullptr);
    EXPECT_EQ(player->InteractItem().Get(), &axe);
}

TEST_F(SurvivalPlayer, FPicksUpTheItemInReachAndClosesItsMessage) {
    auto& axe = *Scene::Find<Axe>();
    Put(axe.Owner().Position() + kBack * 0.6f);
    EXPECT_TRUE(player->Hud->IsMessagePanelOpened());
    PressKey(game, Key::F);
    game.RunFor(1.5f);
    EXPECT_FALSE(axe.Owner().IsActive());
    EXPECT_EQ(player->Inventory->Slot(0).FirstItem().Get(), &axe);
    // With the item gone, its message has to close, and there must be nothing left to interact
    // with.
    EXPECT_FALSE(player->Hud->IsMessagePanelOpened());
    EXPECT_FALSE(player->InteractItem());
}

TEST_F(SurvivalPlayer, FOpensAndClosesTheCrateAndItsMessageSaysWhatComesNext) {
    auto& crate = *Scene::Find<Crate>();
    Put(crate.Owner().Position() + kBack * 1.2f);
    ASSERT_EQ(player->InteractItem().Get(), &crate);
    for (const bool open : {true, false}) {
        PressKey(game, Key::F);
        game.RunFor(1.5f);
        EXPECT_EQ(crate.mIsOpen, open);
        // The text names what the next press does, so it is the opposite of the state just
        // reached. The line after checks that the message on screen has changed with it.
        EXPECT_EQ(crate.InteractText, open ? "Press F to close" : "Press F to open");
        EXPECT_THAT(Ui::VisibleTexts(), testing::Contains(crate.InteractText));
    }
}

TEST_F(SurvivalPlayer, APlatformCarriesItsRiderAndLetsGoWhenTheRiderStepsOff) {
    auto& platform = *Scene::Find<MovingPlatform>();
    Put(platform.Owner().Position() + kUp * 0.2f);
    ASSERT_TRUE(platform.mPlayer);
    const Vec3 before = Body().Position();
    // The rider's horizontal offset from the platform. It has to stay the same while both move;
    // height is left out.
    const Vec3 seat = WithY(before - platform.Owner().Position(), 0);
    game.RunFor(1);
    EXPECT_NEAR(Distance(WithY(Body().Position() - platform.Owner().Position(), 0), seat), 0, 0.1f);
    // Without this, a platform that stood still would pass the check above.
    EXPECT_GT(Distance(Body().Position(), before), 1.2f);

    Put(platform.Owner().Position() + kLeft * 4.0f);
    EXPECT_FALSE(platform.mPlayer);
    const Vec3 off = Body().Position();
    game.RunFor(1);
    EXPECT_LT(Distance(WithY(Body().Position(), 0), WithY(off, 0)), 0.05f);
}

TEST_F(SurvivalPlayer, TheOrbitKeepsTheCameraWithinItsBandOfHeights) {
    auto& follow = *Scene::Find<PlayerFollow>();
    InputFeed::KeyDown(Key::MiddleButton);
    InputFeed::Move({540, 900});
    // Sets the starting point of the drag, so that the moves below are 20 across and 40 up per
    // frame.
    game.Step();
    for (int i = 1; i <= 30; ++i) {
        // Thirty moves add up to 1200 pixels of height, meant to press against the limit rather
        // than stop short of it.
        InputFeed::Move({540 + 20.0f * static_cast<float>(i), 900 + 40.0f * static_cast<float>(i)});
        game.Step();
        EXPECT_GE(follow.cameraOffset.y, follow.CameraPitchMin);
        EXPECT_LE(follow.cameraOffset.y, follow.CameraPitchMax);
    }
    const Vec3 turned = follow.cameraOffset;
    InputFeed::KeyUp(Key::MiddleButton);
    for (int i = 1; i <= 10; ++i) {
        InputFeed::Move({540, 900 - 40.0f * static_cast<float>(i)});
        game.Step();
    }
    // With the button released, the pointer moves on but the offset must stay exactly as it was.
    EXPECT_EQ(follow.cameraOffset, turned);
    // Shows that the drag did turn the camera: an orbit that never moved would keep within its
    // band as well.
    EXPECT_GT(Length(WithY(turned, 0) - Vec3(0, 0, -8.4f)), 1);
}

}  // namespace
}  // namespace SurvivalSample
