#include "engine/render/Camera.h"
#include "games/coaster/CoasterGameManager.h"
#include "games/coaster/LevelGenerator.h"
#include "games/coaster/scene/Layouts.h"
#include "support/Playtest.h"

namespace CoasterGame {
namespace {

using namespace Playtest;
using testing::HasSubstr;
using testing::ThrowsMessage;

Coaster& Train() {
    return Coaster::Instance();
}

TEST(Coaster, ALayoutThatWouldBuildWithoutEndIsRejected) {
    const auto layout = [](std::string_view racks, std::string_view point) {
        const std::string track =
            fmt::format(R"({{"color": "#FF8C42", "points": [{}, [42, 7], [44, 9], [47, 14]]}})", point);
        return fmt::format(R"({{"racks": {}, "tracks": [{}, {}]}})", racks, track, track);
    };
    EXPECT_EQ(Count(ReadLayout(Json::Parse(layout("[0, 1]", "[42, 7]"), "layouts")).tracks), 2);
    for (const auto& [layoutText, why] :
         {std::pair{layout("[-1e9]", "[42, 7]"), "racks[0]: a share runs from 0 to 1"},
          {layout("[0.2]", "[42, 1e9]"), "tracks[0].points[0]: a point must lie within"}}) {
        const std::string text = layoutText;
        EXPECT_THAT([&text] { ReadLayout(Json::Parse(text, "layouts")); }, ThrowsMessage<Error>(HasSubstr(why)));
    }
}

TEST(Coaster, EveryLayoutIsWonByRollingAndCanBeLost) {
    for (int level = 1; level <= 4; ++level) {
        for (const std::uint32_t seed : {1, 2}) {
            EXPECT_THAT(Session("coaster", {.level = level, .seed = seed}).Play(Intent::Win), EndedAsMeant());
        }
        EXPECT_THAT(Session("coaster", {.level = level}).Play(Intent::Lose), EndedAsMeant());
    }

    Session idle("coaster");
    idle.Step();
    Tap(idle, Screen::Center());
    EXPECT_FALSE(idle.RunUntil([] { return GameManager::IsPhase(GamePhase::SUCCESS); }, 60));
}

TEST(Coaster, ADragRollsTheHeadThatWayFromWhereverAndWheneverItBegan) {
    Session game("coaster");
    game.Step();
    EXPECT_GT(Train().carts[0]->Owner().Up().y, 0.95f);
    Tap(game, Screen::Center());
    // Seven frames a round, so that the presses fall on every phase between frames and steps.
    for (int round = 0; round < 6; ++round) {
        const Vec2 start(100 + 150 * round, 300);
        InputFeed::Down(start);
        game.Step(3);
        InputFeed::Move(start + Vec2(30, 0));
        game.Step(3);
        EXPECT_EQ(Train().carts[0]->angle, 30);
        InputFeed::Up();
        game.Step();
    }
    const auto screenX = [](const Object& object) { return Camera::Main().WorldToScreen(object.Position()).x; };
    EXPECT_GT(screenX(*Scene::Find("Nose")), screenX(Train().carts[0]->Owner()) + 30);
}

TEST(Coaster, TheCartsFollowTheHeadOverOneByOne) {
    Session game("coaster");
    game.Step();
    Tap(game, Screen::Center());
    game.Step(2);
    Spindra& other = *Scene::FindAll<Spindra>()[1];
    Train().carts[0]->SetPath(other);
    Train().ChangePath(other);

    for (int over = 1; over <= 3; ++over) {
        game.RunFor(Train().changePathDura + 0.02f);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Train().carts[i]->spindra.Get() == &other, i <= over);
    }
    game.Step(2);
    EXPECT_NEAR(Distance(Train().carts[2]->Owner().Position(), Train().carts[3]->Owner().Position()),
                std::abs(Train().dist), 0.05f);
}

using CoasterAuthoring = EngineTest;

TEST_F(CoasterAuthoring, TheGeneratorReplacesItsCopiesAndSurvivesNoSpacing) {
    auto& generator = Scene::Add("Generator").Add<LevelGenerator>();
    generator.spindra = generator.Owner().Add<Spindra>(BezierPath({kZero, kForward * 10.05f}));
    generator.prefab = Scene::AddTemplate("Thing");
    generator.holder = Scene::Add("Holder");
    const std::tuple<float, float, int> cases[] = {{1, 4, 3}, {9, 0, 11}, {30, 30, 0}};
    for (const auto& [start, spacing, copies] : cases) {
        generator.start = start;
        generator.spacing = spacing;
        generator.PathUpdated();
        EXPECT_EQ(generator.holder->ChildCount(), copies);
    }
}

}  // namespace
}  // namespace CoasterGame
