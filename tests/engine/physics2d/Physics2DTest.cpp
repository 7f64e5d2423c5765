/*
 * Drops, moves and pushes crates in the 2D physics, over a floor made of edges, and checks poses,
 * reported events and the splitting of outlines into convex parts. The fixture supplies the floor
 * and the crates; a Diary on an object writes down what it is told, so a test can compare the
 * whole sequence of events at the end.
 */
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/ConvexParts.h"
#include "engine/physics2d/Listener2D.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

// Begins and ends are kept as text in their order, while stays are only counted, as they come in
// every step.
struct Diary final : Component, Listener2D {
    void OnContactBegin2D(Collider2D& other) override { lines.push_back("hit " + other.Owner().name); }
    void OnContactStay2D(Collider2D&) override { ++stays; }
    void OnContactEnd2D(Collider2D& other) override { lines.push_back("left " + other.Owner().name); }
    void OnTriggerBegin2D(Collider2D& other) override { lines.push_back("in " + other.Owner().name); }
    void OnTriggerEnd2D(Collider2D& other) override { lines.push_back("out " + other.Owner().name); }

    std::vector<std::string> lines;
    int stays = 0;
};

class Physics2D : public EngineTest {
protected:
    // The repeated point makes an edge of no length, which the collider has to cope with. The
    // crates dropped at x = 0 land right on this joint.
    Physics2D() { floor.Add<EdgeCollider2D>(std::vector<Vec2>{{-9, 0}, {0, 0}, {0, 0}, {9, 0}}); }

    static Object& AddCrate(Vec3 at) {
        Object& crate = Scene::Add("Crate", at);
        crate.Add<PolygonCollider2D>(Outlines::Rectangle({1, 1}, 0.2f));
        crate.Add<Body2D>();
        return crate;
    }

    Object& floor = Scene::Add("Floor");
};

TEST_F(Physics2D, AShapeOfManyPartsIsReportedOnceAndGetsNoEndFromWhatVanishes) {
    Object& hoop = Scene::Add("Hoop", {0, 2, 0});
    hoop.Add<CircleCollider2D>(0.3f).SetTrigger();
    const Diary& seen = hoop.Add<Diary>();
    // The depth of 7 has no part in the physics: the crate still passes through the hoop at depth
    // 0, and it keeps its z.
    Object& crate = AddCrate({0, 4, 7});
    const Diary& felt = crate.Add<Diary>();

    RunFor(2);
    EXPECT_THAT(crate.Position(), IsAt({0, 0.5f, 7}, 0.05f));
    const int stays = felt.stays;
    RunFor(1);
    // One stay for each of the 50 steps in a second, however many parts of the two shapes touch.
    EXPECT_NEAR(felt.stays - stays, 50, 1);

    floor.Destroy();
    RunFor(1);
    EXPECT_LT(crate.Position().y, -2);
    EXPECT_THAT(seen.lines, testing::ElementsAre("in Crate", "out Crate"));
    // There is no "left Floor" at the end, since a destroyed object sends no end event, while the
    // hoop, which was merely passed, does.
    EXPECT_THAT(felt.lines, testing::ElementsAre("in Hoop", "out Hoop", "hit Floor"));
}

TEST_F(Physics2D, BodiesFollowTheirObjectsPoseAndScale) {
    Object& crate = AddCrate({0, 1, 0});
    Frames(5);
    crate.SetPosition({5, 3, 0}).SetLocalScale(2);
    RunFor(2);
    // At twice the size the half height is 1, so the collider must have grown with the object.
    EXPECT_THAT(crate.Position(), IsAt({5, 1, 0}, 0.05f));

    // High enough to fall freely for the half second, in which 90 degrees a second make 45.
    crate.SetPosition({0, 50, 0}).Get<Body2D>()->spin = 90;
    RunFor(0.5f);
    EXPECT_NEAR(crate.Angles().z, 45, 3);
}

TEST_F(Physics2D, AKinematicBodyPushes) {
    const Object& crate = AddCrate({0, 0.5f, 0});
    Object& plough = AddCrate({-2, 0.5f, 0});
    plough.Get<Body2D>()->kinematic = true;
    for (int i = 0; i < 100; ++i) {
        plough.Move({0.04f, 0, 0});
        Frames();
    }
    EXPECT_THAT(plough.Position(), IsAt({2, 0.5f, 0}));
    // The plough ends at x = 2 whatever stands in its way, and two unit crates side by side put
    // the other at about 3.
    EXPECT_GT(crate.Position().x, 2.9f);
}

TEST_F(Physics2D, ConvexPartsCoverAnOutlineAndLeaveOutSlivers) {
    for (const Outline& outline : {Outlines::Star(2, 0.7f), Outlines::Circle(1, 30), Outlines::Heart(2)}) {
        float area = 0;
        for (const Outline& part : Detail::ConvexParts(outline, 8)) {
            EXPECT_LE(Count(part), 8);
            // The signed areas are added as they are, so every part must wind the positive way. A
            // gap or an overlap would spoil the sum.
            area += Outlines::SignedArea(part);
        }
        EXPECT_NEAR(area, std::abs(Outlines::SignedArea(outline)), 0.01f);
    }
    // This triangle has an area of only 0.0000005, too thin to make a usable shape.
    EXPECT_THAT(Detail::ConvexParts({{0, 0}, {1, 0}, {2, 1e-6f}}, 8), testing::IsEmpty());
}

}  // namespace
}  // namespace Tarvo
