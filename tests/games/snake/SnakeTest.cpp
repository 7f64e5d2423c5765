/*
 * Tests the cube-crawling snake in two ways. EveryBlock runs on each level, playing it to a win
 * and a loss and then crawling at random while checking on every frame that snake and camera stay
 * where they belong. SnakeRules checks single rules: Begin opens a level and presses the thumb,
 * after which Drag, CrawlUntilTurning and Touch steer the snake or bring things to it.
 * ClearTheBlock takes apples and traps away wherever they would disturb the crawl.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "games/snake/SnakeGameManager.h"
#include "games/snake/SnakeMove.h"
#include "games/snake/scene/Block.h"
#include "games/snake/scene/SnakeScene.h"
#include "support/Playtest.h"

namespace SnakeGame {
namespace {

using namespace Playtest;

constexpr Vec2 kThumb{540, 400};

// Without apples and traps the snake cannot grow, be cut or finish the level while it crawls.
void ClearTheBlock() {
    for (const char* tag : {"Item", "Trap"}) {
        for (const Ref<Object>& thing : Scene::FindAllTagged(tag)) thing->SetActive(false);
    }
}

class EveryBlock : public testing::TestWithParam<int> {};

TEST_P(EveryBlock, IsWonAndLostByPlay) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        EXPECT_THAT(Session("snake", {.level = GetParam(), .seed = seed}).Play(Intent::Win), EndedAsMeant());
    }
    EXPECT_THAT(Session("snake", {.level = GetParam()}).Play(Intent::Lose), EndedAsMeant());
}

/// Level with a face, at the snake's height over one of its tiles or their aprons, and not inside a wall.
bool IsOnSurface(const Object& snake, const Layout& layout) {
    const auto carries = [&](const Tile& tile) {
        // The offset is measured from the point half a unit above the tile's centre, where a snake
        // in the middle of the tile would be. Its part along the normal must be almost 0, and the
        // parts along the face may reach half a tile plus the apron.
        const Vec3 aside = glm::abs(snake.Position() - tile.center - tile.normal / 2.0f);
        return Dot(tile.normal, snake.Up()) > 0.9999f && std::abs(Dot(aside, tile.normal)) < 0.01f &&
               std::max({aside.x, aside.y, aside.z}) < 0.51f + kApron;
    };
    return std::ranges::any_of(layout.tiles, carries) && !layout.IsSolid(snake.Position());
}

TEST_P(EveryBlock, HoldsTheSnakeThroughMinutesOfRandomCrawling) {
    // The engine is driven directly here because the test chooses the length of each frame itself.
    Engine engine;
    GameManager::SetCurrentLevel(GetParam());
    engine.Start({BuildScene});
    engine.RunFrame(0.02f);
    ClearTheBlock();
    // Levels count from 1, the list of layouts from 0.
    const Layout layout = LoadLayouts().at(GetParam() - 1);
    const SnakeMove& snake = *Scene::Find<SnakeMove>();

    Generator chance(GetParam());
    InputFeed::Down(kThumb);
    float turningFor = 0;
    int turns = 0;
    while (Time::Now() < 300) {
        if (chance.Chance(0.05f)) InputFeed::Move(kThumb + chance.InCircle() * 200.0f);
        // Uneven frames, and now and then the longest.
        engine.RunFrame(chance.Chance(0.03f) ? Engine::kLongestFrame : chance.Float(0.012f, 0.035f));

        // A turn counts once, on the first frame that shows it: turningFor is still 0 then and
        // grows until the turn ends.
        if (snake.isRotating && turningFor == 0) ++turns;
        turningFor = snake.isRotating ? turningFor + Time::Delta() : 0;
        // Three of the longest frames are allowed on top of the turn's own duration. Anything
        // beyond that means the snake is stuck between two faces.
        ASSERT_LT(turningFor, snake.rotateDura + 3 * Engine::kLongestFrame) << "at " << Time::Now();
        // In the middle of a turn the snake is level with no face, so its place is checked only
        // outside turns.
        ASSERT_TRUE(snake.isRotating || IsOnSurface(snake.Owner(), layout)) << "at " << Time::Now();
        ASSERT_FALSE(layout.IsSolid(Camera::Main().Owner().Position())) << "at " << Time::Now();
    }
    // Makes sure that the crawl really went over many edges and was not spent on one face.
    EXPECT_GT(turns, 80);
}

// The end of the range is left out, so these are levels 1 to 6.
INSTANTIATE_TEST_SUITE_P(Snake, EveryBlock, testing::Range(1, 7));

// The session is optional because each test picks its level, so Begin must run before anything
// else touches the game or the snake.
class SnakeRules : public testing::Test {
protected:
    /// Level 1 is a cube 6 across; level 2 has a wall just ahead of the start.
    void Begin(int level) {
        game.emplace("snake", SessionOptions{.level = level});
        game->Step();
        snake = Scene::Find<SnakeMove>();
        InputFeed::Down(kThumb);
        game->Step();
    }

    // The offset is always taken from where the thumb was pressed, not from the previous drag.
    void Drag(Vec2 pixels, int frames) {
        InputFeed::Move(kThumb + pixels);
        game->Step(frames);
    }

    void CrawlUntilTurning(Vec2 pixels) {
        Drag(pixels, 1);
        ASSERT_TRUE(game->RunUntil([&] { return snake->isRotating; }, 3));
    }

    /// Puts something in the snake's way for a moment.
    void Touch(Object& thing) {
        // Half a unit below the head is the surface it crawls on, as long as it is on top of the
        // block. Moving the thing 50 units up afterwards ends the contact, so that the next Touch
        // is a new one.
        thing.SetPosition(snake->Owner().Position() + kDown * 0.5f).SetRotation(kNoRotation);
        game->Step(3);
        thing.Move(kUp * 50.0f);
        game->Step(3);
    }

    std::optional<Session> game;
    Ref<SnakeMove> snake;
};

TEST_F(SnakeRules, DoingNothingEndsNothing) {
    Begin(1);
    game->RunFor(20);
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
    EXPECT_EQ(InGameUI::Instance()._scoreText->Text(), "0/8");
}

TEST_F(SnakeRules, AHeldDragSteersFromItsPressAndPaintsTheWay) {
    Begin(1);
    ClearTheBlock();
    const Vec3 start = snake->Owner().Position();
    // One pixel short of minDistance does not steer at all; exactly minDistance does.
    Drag({snake->minDistance - 1, 0}, 10);
    EXPECT_THAT(snake->Owner().Position(), IsAt(start));
    Drag({snake->minDistance, 0}, 30);
    // Measured from the press, this drag leads forward, so the first crawl supplies the x part and
    // this one the z part. Measured from the last drag, it would point mostly to the left.
    Drag({-50, 50}, 30);
    EXPECT_THAT(snake->Owner().Position(), IsAt(start + Vec3(0.5f, 0, 0.5f) * snake->moveSpeed));

    // A painted tile is known by the one extra material on its view.
    const auto painted = [](const Ref<MeshView>& view) { return Count(view->moreMaterials) == 1; };
    EXPECT_EQ(std::ranges::count_if(Scene::FindAll<MeshView>(), painted), 5);
}

TEST_F(SnakeRules, TheCameraLeansOutOverAnEdgeAndTheBodyFlowsOverIt) {
    Begin(1);
    ClearTheBlock();
    CrawlUntilTurning({0, 100});
    EXPECT_GT(snake->cameraRotate.x, 0.9f * snake->maxCameraOffset);
    const Vec3 head = snake->Owner().Position();
    game->RunUntil([&] { return !snake->isRotating; });
    EXPECT_THAT(snake->Owner().Up(), IsAt(kForward));
    // The cube's faces lie 3 from its centre. The head ends half a unit outside the front face, at
    // 3.5, and half a unit below the top edge, at 2.5.
    EXPECT_THAT(snake->Owner().Position(), IsAt({head.x, 2.5f, 3.5f}));
    // The third segment has by now come to where the head was when the turn began.
    EXPECT_THAT(snake->snakeBodys.at(2)->Owner().Position(), IsAt(head, 0.2f));
}

TEST_F(SnakeRules, TheBodyStandsStillWhileTheHeadTurnsUpAWall) {
    Begin(2);
    ClearTheBlock();
    CrawlUntilTurning({0, 100});
    // The neck is noted once the turn has begun, so any movement after that would be due to the
    // turn.
    const Object& neck = snake->snakeBodys.at(1)->Owner();
    const Vec3 before = neck.Position();
    game->RunUntil([&] { return !snake->isRotating; });
    EXPECT_THAT(snake->Owner().Up(), IsAt(kBack));
    EXPECT_THAT(neck.Position(), IsAt(before));
}

TEST_F(SnakeRules, AnAppleAddsASegmentAndEachCutTakesOneUntilTheHeadDies) {
    Begin(1);
    // Both are looked up before the block is cleared, and each is switched on again just for its
    // own part of the test.
    Object& apple = *Scene::FindTagged("Item");
    Object& trap = *Scene::FindTagged("Trap");
    ClearTheBlock();
    apple.SetActive(true);
    Touch(apple);
    EXPECT_EQ(InGameUI::Instance()._scoreText->Text(), "1/8");
    // The segments show up only as the snake crawls: there is 1 here and there are 4 after the
    // drag.
    EXPECT_EQ(Count(snake->snakeBodys), 1);
    Drag({0, 100}, 50);
    InputFeed::Up();

    trap.SetActive(true);
    // Three cuts bring the length from 4 to 1. The fourth hits the head alone, which ends the game
    // but leaves the head in the list to play its death.
    for (int length = 4; length > 0; --length) {
        EXPECT_EQ(Count(snake->snakeBodys), length);
        EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::GAME);
        Touch(trap);
    }
    EXPECT_EQ(GameManager::CurrentPhase(), GamePhase::FAILURE);
    EXPECT_EQ(snake->snakeBodys.front()->animator->StateName(), "Die");
    game->RunFor(1.5f);
    EXPECT_TRUE(GameComplete::Instance().Owner().IsActive());
    EXPECT_EQ(GameManager::currentCoin(), 50);
}

TEST(SnakeLayouts, ThatCannotBePlayedAreRejected) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "cannot be won"}, {R"({"left": [[0, 0]]})", "no tile"}, {R"({"top": [[0.5, 0.5]]})", "taken"}};
    for (const auto& [apples, complaint] : cases) {
        const Json json = Json::Parse(
            fmt::format(
                R"({{"name": "", "color": "#FFFFFF", "layers": [["#"]], "start": [0.5, 0.5], "traps": {{}}, "apples": {}}})",
                apples),
            "test");
        EXPECT_THAT([&] { ReadLayout(json); }, testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace SnakeGame
