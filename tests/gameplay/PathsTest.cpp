/*
 * Tests paths that are laid through anchor points and then followed by distance or time. Anchors
 * go into a BezierPath, a VertexPath turns that into vertices with tangents and normals, and the
 * queries give points, directions, rotations and closest distances. Circles and straight lines are
 * used because their true answers can be computed, and odd anchor lists show that results stay
 * finite. The last test follows a path held by a component in the scene.
 */
#include "engine/core/Log.h"
#include "gameplay/paths/Spindra.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using enum EndOfPathInstruction;
using PathsTest = EngineTest;

// Places 24 anchors 15 degrees apart. A wobble makes radius and height swing three times per
// round, a quarter swing apart, so the loop coils through space instead of lying flat.
std::vector<Vec3> Ring(float radius, float wobble = 0) {
    std::vector<Vec3> anchors;
    for (int i = 0; i < 24; ++i) {
        const float degrees = 15 * static_cast<float>(i);
        const float swell = radius + wobble * CosDeg(3 * degrees);
        anchors.emplace_back(swell * CosDeg(degrees), wobble * SinDeg(3 * degrees), swell * SinDeg(degrees));
    }
    return anchors;
}

TEST_F(PathsTest, AClosedRingIsACircleRiddenAtEvenSpeed) {
    const VertexPath path(BezierPath(Ring(5), true));
    EXPECT_NEAR(path.length(), 2 * kPi * 5, 0.02f);
    // Steps of 17 degrees land mostly between the anchors, where the curve is least bound to the
    // circle.
    for (int degrees = 3; degrees < 360; degrees += 17) {
        const auto angle = static_cast<float>(degrees);
        const Vec3 outward(CosDeg(angle), 0, SinDeg(angle));
        const float distance = Radians(angle) * 5;
        EXPECT_THAT(path.GetPointAtDistance(distance), IsAt(outward * 5.0f, 0.02f));
        EXPECT_THAT(path.GetDirectionAtDistance(distance), IsAt({-outward.z, 0, outward.x}, 0.02f));
        EXPECT_THAT(path.GetRotationAtDistance(distance) * kUp, IsAt(outward, 0.02f));
        // Half a unit outside the ring and one unit above it, the closest point is still the one
        // at the same angle.
        EXPECT_NEAR(path.GetClosestDistanceAlongPath(outward * 5.5f + kUp), distance, 0.03f);
    }
}

TEST_F(PathsTest, AStraightPathIsCheapAndItsEndsLoopReverseOrStop) {
    const VertexPath path(BezierPath({kZero, {0, 0, 10}}));
    EXPECT_LE(path.LocalVertices().size(), 3U);
    // On a path of length 10, a distance of 11 starts over at 1, turns back to 9 or stays at 10,
    // and -1 gives 9, 1 or 0.
    const std::tuple<float, EndOfPathInstruction, float> cases[] = {
        {5, Stop, 5}, {11, Loop, 1}, {-1, Loop, 9}, {11, Stop, 10}, {-1, Stop, 0}, {11, Reverse, 9}, {-1, Reverse, 1}};
    for (const auto& [distance, end, z] : cases) EXPECT_THAT(path.GetPointAtDistance(distance, end), IsAt({0, 0, z}));
    EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({1, 0, 30}), path.length());
}

TEST_F(PathsTest, TwistTurnsTheRiderAndGoingBackwardTurnsItOver) {
    BezierPath track({kZero, {0, 0, 10}});
    // An untwisted normal points sideways, so 90 degrees for the whole path stand it upright. The
    // second anchor adds another 90, which lays it over to the left at the far end.
    track.globalNormalsAngle = 90;
    track.perAnchorNormalsAngle[1] = 90;
    const VertexPath path(track);
    EXPECT_THAT(path.GetRotationAtDistance(0, Stop) * kUp, IsAt(kUp));
    EXPECT_THAT(path.GetRotationAtDistance(10, Stop) * kUp, IsAt(kLeft));
    EXPECT_THAT(path.GetRotationAtDistance(0, Stop, -1) * kUp, IsAt(kDown));
    EXPECT_THAT(path.GetRotationAtDistance(0, Stop, -1) * kForward, IsAt(kBack));
}

TEST_F(PathsTest, NormalsRunSmoothlyRoundATwistedLoopAndMeet) {
    const VertexPath path(BezierPath(Ring(5, 1.5f), true));
    // Starting from the last vertex makes the first comparison test the seam where the loop
    // closes.
    Vec3 before = path.LocalVertices().back().normal;
    for (const PathVertex& vertex : path.LocalVertices()) {
        EXPECT_NEAR(Dot(vertex.normal, vertex.tangent), 0, 1e-3f);
        EXPECT_LT(Angle(before, vertex.normal), 6);
        before = vertex.normal;
    }
}

TEST_F(PathsTest, DegeneratePathsStillGiveWholeFrames) {
    // These contain coinciding neighbours, a path that doubles back on itself and one that runs
    // straight up. Some have no length at all, where dividing by the length or normalising a zero
    // tangent would give NaN.
    const std::vector<Vec3> cases[] = {{kOne, kOne},        {kOne, kOne, kOne}, {kOne, kOne, kZero},
                                       {kOne, kZero, kOne}, {kOne, {1, 5, 1}},  {kOne, kZero, kZero, kRight}};
    for (const auto& anchors : cases) {
        for (const bool closed : {false, true}) {
            const VertexPath path(BezierPath(anchors, closed));
            EXPECT_THAT(path.GetPointAtDistance(0), IsAt(kOne));
            EXPECT_TRUE(IsFinite(path.GetPointAtDistance(path.GetClosestDistanceAlongPath(kUp) + 1)));
            EXPECT_TRUE(IsFinite(path.GetRotationAtDistance(0.5f) * kUp));
            for (const PathVertex& vertex : path.LocalVertices()) EXPECT_NEAR(Length(vertex.normal), 1, 1e-3f);
        }
    }
}

TEST_F(PathsTest, OneAnchorWarnsAndCannotBeFollowed) {
    std::string logged;
    // The warning comes when the path is built, while the errors come only when it is queried.
    Log::SetSink([&](Log::Level, std::string_view line) { logged = line; });
    const VertexPath path(BezierPath({kOne}));
    EXPECT_EQ(logged, "Path requires at least 2 anchor points.");
    EXPECT_THROW(path.GetPointAtTime(0), Error);
    EXPECT_THROW(path.GetClosestDistanceAlongPath(kZero), Error);
}

TEST_F(PathsTest, AComponentsPathFollowsItsObjectItsCopyAndItsChanges) {
    Object& track = Scene::Add("Track", {1, 2, 3}).SetAngles({0, 90, 0}).SetLocalScale({1, 2, 1});
    Spindra& spindra = track.Add<Spindra>(BezierPath({kZero, kForward}));
    // The path's forward unit turns to +x and is scaled by 2, the largest of the three scales, so
    // x = 1 + 2 = 3.
    EXPECT_THAT(spindra.path().GetPointAtTime(1, Stop), IsAt({3, 2, 3}));
    // The copy is placed at the origin without the turn but keeps the scale, hence z = 2.
    EXPECT_THAT(track.SpawnAt(kZero).Get<Spindra>()->path().GetPointAtTime(1, Stop), IsAt({0, 0, 2}));
    spindra.SetBezierPath(BezierPath({kZero, {0, 7, 2}}, false, PathSpace::xz));
    // In the xz plane heights are dropped, both the anchor's 7 and the object's 2. The anchor's z
    // of 2 doubles to 4 and is turned to x = 1 + 4 = 5.
    EXPECT_THAT(spindra.path().GetPointAtTime(1, Stop), IsAt({5, 0, 3}));
}

}  // namespace
}  // namespace Tarvo
