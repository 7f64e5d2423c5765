/*
 * Tests a snake whose segments follow the head by replaying recorded poses. Each segment keeps a
 * trail of markers, and the length of that trail is the delay with which the next segment follows.
 * The tests cover a moving chain, the limit and clearing of a trail, and the choice of a segment's
 * look.
 */
#include "gameplay/SnakeBody.h"

#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using SnakeBodyTest = EngineTest;

TEST_F(SnakeBodyTest, AChainRetracesItsHeadWithTheDelayOfEachTrail) {
    std::vector<Ref<SnakeBody>> chain;
    for (int i = 0; i < 3; ++i) {
        chain.emplace_back(Scene::Add("Segment").Add<SnakeBody>());
        // Four markers per trail put each segment four steps behind the one ahead: after step 20
        // the second stands where the head was at step 16, the third where it was at step 12.
        for (int pose = 0; pose < 4; ++pose) chain.back()->UpdateMarkerList();
    }
    for (int step = 1; step <= 20; ++step) {
        // The square makes the track a curve, so a segment that cut corners would miss the
        // expected points.
        chain[0]->Owner().SetPose(Vec3(step, 0, step * step), Euler(0, static_cast<float>(step), 0));
        AdvanceChain(chain);
    }
    EXPECT_THAT(chain[1]->Owner().Position(), IsAt({16, 0, 256}));
    EXPECT_THAT(chain[2]->Owner().Position(), IsAt({12, 0, 144}));
    EXPECT_THAT(chain[2]->Owner().Angles(), IsAt({0, 12, 0}));
}

TEST_F(SnakeBodyTest, ATrailIsCappedAndClearsToTheCurrentPose) {
    SnakeBody& segment = Scene::Add("Segment").Add<SnakeBody>();
    EXPECT_THROW(segment.OldestMarker(), Error);
    // Records 51 poses, of which the one at x = 0 drops out, so a trail holds at most 50.
    for (int x = 0; x <= 50; ++x) {
        segment.Owner().SetPosition(Vec3(x, 0, 0));
        segment.UpdateMarkerList();
    }
    EXPECT_THAT(segment.OldestMarker().position, IsAt({1, 0, 0}));
    segment.ClearMarkerList();
    // Clearing leaves the current pose as a marker, so the trail can still be read, unlike a new
    // one, which throws.
    EXPECT_THAT(segment.OldestMarker().position, IsAt({50, 0, 0}));
}

TEST_F(SnakeBodyTest, SegmentsAlternateTheirLooks) {
    Object& segment = Scene::Add("Segment");
    for (const char* look : {"Even", "Odd"}) segment.AddChild(look).SetActive(false);
    // Index 5 is odd, so the second child is shown. Both start inactive, so Init has to switch the
    // right one on itself.
    segment.Add<SnakeBody>().Init(5);
    EXPECT_FALSE(segment.Child(0).IsActive());
    EXPECT_TRUE(segment.Child(1).IsActive());
}

}  // namespace
}  // namespace Tarvo
