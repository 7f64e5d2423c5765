/*
 * Plays the marquee game to its end, and checks the wrong figure's trip, the shuffle and the final
 * spin. Figures are read from the MarqueePlane singleton, which the tests use after a first step
 * or a finished attempt. Taps go through the camera to a figure's present place, so they find it
 * while it moves.
 */
#include <set>

#include "engine/render/Camera.h"
#include "games/marquee/MarqueeGameManager.h"
#include "games/marquee/MarqueePlane.h"
#include "support/Playtest.h"

namespace MarqueeGame {
namespace {

using namespace Playtest;

void TapFigure(Session& game, const Object& figure) {
    // Aims one unit above the figure's origin.
    Tap(game, Vec2(Camera::Main().WorldToScreen(figure.Position() + kUp)));
}

TEST(Marquee, EveryFigureAndActIsWonAndFromLevelTwoCanBeLost) {
    for (int level = 1; level <= 4; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("marquee", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
    }
    // Level 1 takes no hearts for a wrong tap, so losing is tried on level 2.
    EXPECT_THAT(Session("marquee", {.level = 2}).Play(Intent::Lose), EndedAsMeant());
}

TEST(Marquee, AWrongFigureComesHomeHoweverOftenItIsTappedAndCostsOneHeartFromLevelTwo) {
    for (const auto& [level, hearts] : {std::pair(1, 4), std::pair(2, 3)}) {
        Session game("marquee", {.level = level});
        game.Step();
        const Object& decoy = *MarqueePlane::Instance().marqueePlayers[0];
        const Vec3 home = decoy.Position();
        // All four taps fall within one trip, so on level 2 they cost one heart of the four and
        // not four.
        for (int i = 0; i < 4; ++i) TapFigure(game, decoy);
        EXPECT_GT(Distance(decoy.Position(), home), 3);
        game.RunFor(1);
        EXPECT_THAT(decoy.Position(), IsAt(home));
        EXPECT_EQ(MarqueeGameManager::Instance().hp, hearts);
        EXPECT_EQ(Count(Scene::FindAll([](const Object& o) { return o.name == "Heart"; })), level == 1 ? 0 : hearts);
    }
}

TEST(Marquee, TheShuffleGivesFourArrangementsWithTheDecoyFirst) {
    // A set keeps equal arrangements once, so its size is the number of different ones.
    std::set<std::vector<int>> arrangements;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        Session game("marquee", {.seed = seed});
        game.Step();
        std::vector<int> frames;
        for (const auto& figure : MarqueePlane::Instance().marqueePlayers)
            frames.push_back(figure->Get<MarqueePlayer>()->frame);
        EXPECT_EQ(frames[0], MarqueePlayer::kDecoy);
        arrangements.insert(frames);
    }
    EXPECT_EQ(arrangements.size(), 4U);
}

TEST(Marquee, AtFullSpeedEachFrameBringsTheNextPoseToTheSameSpot) {
    Session game("marquee");
    game.PlayToResult(Intent::Win);
    const auto& figures = MarqueePlane::Instance().Owner().Children();
    ASSERT_EQ(figures.size(), 24U);
    const Vec3 spot = figures[0]->Position();
    // One step per figure: after step i, figure i stands where figure 0 stood, with its animation
    // at i/24. Figure 6, for example, shows the pose a quarter of the way through, so a fixed eye
    // sees a single figure moving.
    for (int i = 1; i < 24; ++i) {
        game.Step();
        EXPECT_THAT(figures[i]->Position(), IsAt(spot, 0.01f));
        EXPECT_NEAR(figures[i]->Get<MarqueePlayer>()->animator->NormalizedTime(), static_cast<float>(i) / 24, 1e-3);
    }
}

}  // namespace
}  // namespace MarqueeGame
