/*
 * Checks ready-made props and effects in a live scene: trees scattered over a field, an explosion
 * that outlives its owner, and confetti in front of a camera. Each test builds its own objects,
 * lets frames pass, then reads back positions, particle counts or the batched draw list.
 */
#include "art/Props.h"
#include "art/effects/Effects.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Tarvo::Art {
namespace {

using Kit = EngineTest;

TEST_F(Kit, ScatterKeepsItsDistancesAndGivesUpWhenCrowded) {
    // The area reaches 10 units each way from the middle, and 500 trees at spacing 3 cannot fit in
    // it, so Scatter has to stop short of the count asked for.
    const Object& wood =
        Scatter(Scene::Add("World"), {MeshOf<Tree>(), MeshOf<Pine>()},
                {.count = 500, .area = Bounds::Around(kZero, {20, 0, 20}), .spacing = 3, .keepClear = [](Vec3 at) {
                     return std::abs(at.x) < 4;
                 }});
    EXPECT_THAT(wood.ChildCount(), testing::AllOf(testing::Gt(15), testing::Lt(50)));
    for (const Object* tree : wood.Children()) {
        EXPECT_THAT(std::abs(tree->Position().x), testing::AllOf(testing::Ge(4), testing::Le(10)));
        const auto near = [&](const Object* other) { return Distance(tree->Position(), other->Position()) < 3; };
        // The count includes the tree itself, at distance 0, so 1 means that no other tree stands
        // nearer than 3.
        EXPECT_EQ(std::ranges::count_if(wood.Children(), near), 1);
    }
}

TEST_F(Kit, AnEffectPlayedOnceOutlivesItsOwnerAndLeavesNothing) {
    // Counted before the bomb is added, so both the bomb and whatever carried the blast must be
    // gone by the end.
    const int before = Scene::ObjectCount();
    Object& bomb = Scene::Add("Bomb");
    const Ref<Particles> blast = AddExplosion(bomb);
    PlayOnceAt(*blast, {1, 2, 3});
    bomb.Destroy();
    Frames(5);
    EXPECT_GT(blast->AliveCount(), 0);
    RunFor(2);
    EXPECT_EQ(Scene::ObjectCount(), before);
}

TEST_F(Kit, ConfettiFillsTheViewOfAnyCamera) {
    Camera& camera = Camera::Main();
    camera.Owner().SetPose({40, 30, -200}, Euler(70, 120, 0));
    AddConfetti(Scene::Add("Manager")).Play();
    RunFor(3);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        DrawList list;
        BuildDrawList(list);
        std::array<int, 4> perQuarter{};
        for (const Instance& slip : list.Batches().Instances()) {
            // The w of each matrix row holds the translation, which is the slip's place in the
            // world.
            const Vec3 place = camera.CurrentView().PlaceOf({slip.matrix[0].w, slip.matrix[1].w, slip.matrix[2].w});
            const bool seen = std::abs(place.x) < 1 && std::abs(place.y) < 1 && place.z > camera.nearClip;
            // Right adds 1 and upper adds 2, so a slip at the upper right lands in slot 3. One
            // outside the view adds 0.
            perQuarter[(place.x > 0) + 2 * (place.y > 0)] += seen;
        }
        EXPECT_THAT(perQuarter, testing::Each(testing::Gt(10)));
    }
}

}  // namespace
}  // namespace Tarvo::Art
