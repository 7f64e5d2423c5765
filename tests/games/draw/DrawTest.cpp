/*
 * Tests a duel in which the player first draws a shield with limited ink and then shoots by
 * tapping. Stroke feeds the drawing and Click presses Start, so a shield has to exist before the
 * duel begins. Some tests play many seeded duels and bound the number of wins, because a single
 * one depends on luck. Others place a bullet directly on its target with FireAt, which takes aim
 * and flight out of the check.
 */
#include "art/figure/Ragdoll.h"
#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/physics/Physics.h"
#include "framework/ui/TutorialUI.h"
#include "games/draw/Bullet.h"
#include "games/draw/DrawShooterGameManager.h"
#include "support/Playtest.h"

namespace Tarvo::Playtest {
namespace {

using DrawShooterGame::Bullet;
using DrawShooterGame::DrawShooter;

DrawShooterGameManager& Game() {
    return DrawShooterGameManager::Instance();
}

DrawShooter& Me() {
    return *Game().Players[0];
}

DrawShooter& Rival() {
    return *Game().Players[1];
}

/// In pixels from the middle of the drawing zone.
void Stroke(Session& game, Vec2 from, Vec2 to, int steps = 40) {
    game.Step();
    InputFeed::Down(DrawControl::ZoneCenter() + from);
    game.Step();
    // One move per step, so the pen sees the line as a row of points. The last i equals steps,
    // which puts the final point exactly on the end given.
    for (int i = 1; i <= steps; ++i) {
        InputFeed::Move(DrawControl::ZoneCenter() + Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        game.Step();
    }
    InputFeed::Up();
    game.Step();
}

void StartBehindWall(Session& game) {
    Stroke(game, {-195, 110}, {-80, -300});
    Click(game, "Start");
}

void StartInTheOpen(Session& game) {
    Stroke(game, {-200, 300}, {-50, 300});
    Click(game, "Start");
}

Ref<Object> FireAt(const Object& target, const DrawShooter& shooter) {
    Object& bullet = shooter.bulletPrefab->SpawnAt(target.Position());
    // IsAi tells the bullet which side fired it. Copying it from the shooter is what makes a
    // bullet friendly or hostile to the shield it is placed on.
    bullet.Get<Bullet>()->IsAi = shooter.IsAi;
    return bullet;
}

TEST(DrawPen, KeepsToItsZoneAndItsInk) {
    Session game("draw");
    const DrawControl& pen = *Game().DrawControl;
    const Object& start = *TutorialUI::Instance().button;
    Stroke(game, {300, 0}, {300, 200});
    EXPECT_TRUE(pen.poses.empty());

    Stroke(game, {0, 0}, {0, 4}, 2);
    EXPECT_EQ(pen.Owner().ChildCount(), 0);
    Stroke(game, {0, 0}, {0, 96}, 12);
    // Twelve moves of 8 pixels give 13 points with the start, and the point from the press brings
    // the count to 14.
    EXPECT_EQ(pen.Owner().ChildCount(), 14) << "the tap's point counts too";
    EXPECT_NEAR(pen.Owner().Child(5).Position().z, 0, 1e-3f);
    EXPECT_FALSE(start.IsActive());

    Stroke(game, {50, -300}, {50, 300}, 30);
    EXPECT_TRUE(start.IsActive());
    // This stroke moves 20 pixels a step. With 96 already drawn, 21 moves reach 96 + 420 = 516 and
    // the rest of the 600 pixels is refused. The ink is checked between moves, so the last one may
    // overshoot, which is why the slider is compared with <= 0.
    EXPECT_NEAR(pen.length, 516, 0.1f);
    EXPECT_LE(TutorialUI::Instance().slider->value, 0);
    const int balls = pen.Owner().ChildCount();
    Stroke(game, {0, 0}, {100, 0});
    EXPECT_EQ(pen.Owner().ChildCount(), balls);
}

TEST(DrawDuel, ACarefulPlayerBeatsEveryShieldButNotWithoutOneOfHisOwn) {
    int wins = 0;
    for (int shield = 0; shield < 5; ++shield) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            Session game("draw", {.seed = seed});
            game.Step();
            // Leaves the rival a single shield to choose from, so that all five are met. The step
            // before it is needed for the players to exist, and at() fails if there are fewer than
            // five.
            Rival().shields = {Rival().shields.at(shield)};
            game.PlayToResult(Intent::Win);
            wins += Rival().IsDown() ? 1 : 0;
        }
    }
    // A duel has its luck: one loss in twenty is a person's bad day, two are a coin toss.
    EXPECT_GE(wins, 19);

    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        Session game("draw", {.seed = seed});
        // The shield is drawn off to the side before PlayToResult takes over, so the otherwise
        // careful player fights without cover.
        StartInTheOpen(game);
        game.PlayToResult(Intent::Win);
        EXPECT_TRUE(Me().IsDown()) << "seed " << seed;
    }
    EXPECT_THAT(Session("draw").Play(Intent::Lose), EndedAsMeant());
}

TEST(DrawDuel, TapsThatIgnoreTheGunLoseBehindAGoodShield) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Session game("draw", {.seed = seed});
        StartBehindWall(game);
        Generator beat(seed);
        for (int tap = 0; tap < 40 && !Game().IsDecided(); ++tap) {
            // The pauses are random but seeded with the duel's number, so the taps have no
            // relation to where the gun points and a failing duel can be repeated.
            game.RunFor(beat.Float(0.3f, 1.5f));
            Tap(game, Screen::Center());
        }
        wins += Rival().IsDown() ? 1 : 0;
    }
    EXPECT_LE(wins, 1);
}

TEST(DrawDuel, AGoodShieldKeepsAnIdlePlayerStandingButDoesNotWin) {
    const auto survivors = [](void (*start)(Session&)) {
        int standing = 0;
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            Session game("draw", {.seed = seed});
            start(game);
            // A duel still undecided after 11 s counts as survived, since only a fallen player is
            // subtracted.
            game.RunUntil([] { return Game().IsDecided(); }, 11);
            standing += Me().IsDown() ? 0 : 1;
            EXPECT_FALSE(Rival().IsDown());
        }
        return standing;
    };
    EXPECT_GE(survivors(StartBehindWall), 8);
    EXPECT_LE(survivors(StartInTheOpen), 1);
}

TEST(DrawDuel, AnEarlyTapFiresNothingAndRestartsTheCooldown) {
    Session game("draw");
    StartBehindWall(game);
    // The swing turns back with each shot.
    for (const auto& [wait, dir] : {std::pair{0.1f, -1}, {0.3f, -1}, {0.3f, -1}, {0.55f, 1}}) {
        game.RunFor(wait);
        Tap(game, Screen::Center());
        EXPECT_EQ(Me().dir, dir);
    }
}

TEST(DrawDuel, BulletsBreakOnlyTheOtherSidesShield) {
    Session game("draw");
    StartBehindWall(game);
    for (const auto& [owner, foe] : {std::pair{&Me(), &Rival()}, {&Rival(), &Me()}}) {
        const Ref<Object> ball = owner->shield->Child(3);
        const Ref<Object> own = FireAt(*ball, *owner);
        game.Step(3);
        // After three steps on the same ball, a bullet from the shield's own side must leave the
        // ball standing and survive itself. The hostile one that follows must take the ball with
        // it.
        ASSERT_TRUE(ball && own);
        const Ref<Object> hostile = FireAt(*ball, *foe);
        game.Step(3);
        EXPECT_FALSE(ball || hostile);
    }
}

TEST(DrawDuel, OnlyTheFirstHitCounts) {
    Session game("draw");
    std::vector<Haptic> pulses;
    StartInTheOpen(game);
    // Set only after the drawing and the start, so that the list holds pulses from the duel alone.
    Haptics::SetSink([&pulses](Haptic kind) { pulses.push_back(kind); });
    FireAt(Rival().rbHip->Owner(), Me());
    game.RunFor(1);
    FireAt(Me().rbHip->Owner(), Rival());
    PressKey(game, Key::T);
    game.RunFor(1.8f);
    // The duel's end is shown in slow motion, so the scale is read once during it and once after
    // it to make sure that normal speed comes back.
    EXPECT_EQ(Time::Scale(), 0.2f);
    game.RunFor(3);
    EXPECT_FALSE(Me().IsDown());
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::SUCCESS);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(pulses, std::vector(2, Haptic::Failure));
    // The sink refers to the local list, which is destroyed before the session, so it must not
    // stay installed.
    Haptics::SetSink({});
}

TEST(DrawDuel, TheFallenStayWholeAndComeToRestOnTheGround) {
    for (const int victim : {0, 1}) {
        Session game("draw");
        StartBehindWall(game);
        game.RunFor(1);
        DrawShooter& gunman = *Game().Players.at(victim);
        const std::vector<Ref<Body>> limbs = gunman.Owner().GetBelow<Art::Ragdoll>()->Bodies();
        std::vector<Vec3> joints;
        // Local positions at the start serve as the reference: a joint that stretches during the
        // fall shows as a limb moving away from its place under its parent.
        for (const Ref<Body>& limb : limbs) joints.push_back(limb->Owner().LocalPosition());

        // The push points from the opponent towards the victim, the way a bullet would travel.
        gunman.OnShot(Normalized(gunman.Owner().Position() - Game().Players.at(1 - victim)->Owner().Position()));
        float widestGap = 0, lowest = kInfinity;
        for (int frame = 0; frame < 600; ++frame) {
            game.Step();
            // The widest gap and the lowest height are kept over all 600 frames, so a joint that
            // opens for one frame and closes again still fails. Limb 0 stays out of both measures.
            for (int i = 1; i < Count(limbs); ++i) {
                widestGap = std::max(widestGap, Distance(limbs[i]->Owner().LocalPosition(), joints[i]));
                lowest = std::min(lowest, limbs[i]->Owner().Position().y);
            }
        }
        EXPECT_LT(widestGap, 0.03f);
        EXPECT_GT(lowest, 0);
        EXPECT_TRUE(gunman.rbHip->IsAsleep());
    }
}

}  // namespace
}  // namespace Tarvo::Playtest
