/*
 * Asks the physics world what a ray, a swept sphere or an overlap meets, and which triangles its
 * static shapes have. Objects are placed, moved or switched, and the question follows at once
 * without a step between, so the answers have to reflect the scene as it is at that moment.
 */
#include "engine/render/MeshView.h"
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, CastsFindEveryShapeWhereItIsNow) {
    const std::pair<std::function<void(Object&)>, float> shapesAndTops[] = {
        {[](Object& o) {
             o.Add<BoxCollider>(Vec3{200, 1, 200});
         },
         0.5f},
        {[](Object& o) { o.Add<SphereCollider>(0.7f); }, 0.7f},
        {[](Object& o) { o.Add<CapsuleCollider>(0.5f, 2.0f, kUp); }, 2},
        {[](Object& o) { o.Add<ConvexCollider>(Disc()); }, 0.1f},
        {[](Object& o) { o.Add<MeshCollider>(Sheet()); }, 0},
        {[](Object& o) { o.Add<BoxCollider>().Owner().Add<MeshView>(Disc()); }, 0.1f},
    };
    for (const auto& [add, top] : shapesAndTops) {
        SCOPED_TRACE(top);
        Object& object = Scene::Add("Shape", {500, 0, 0});
        add(object);
        // The direction is deliberately not of unit length; distances must come out in world units
        // all the same.
        const Ray ray{{0, 10, 0}, kDown * 3.0f};
        EXPECT_FALSE(Physics::Raycast(ray));
        object.SetPosition(kZero).SetLocalScale(2);
        for (const float radius : {0.0f, 0.4f}) {
            const auto hit = Physics::SphereCast(ray, radius);
            ASSERT_TRUE(hit);
            // The scale of 2 doubles the top. For the sphere of 0.7 and a cast radius of 0.4 that
            // makes 10 - 1.4 - 0.4 = 8.2.
            EXPECT_NEAR(hit->distance, 10 - 2 * top - radius, 0.01f);
            EXPECT_THAT(hit->point, IsAt({0, 2 * top, 0}, 0.01f));
            EXPECT_THAT(hit->normal, IsAt(kUp, 0.01f));
        }
        EXPECT_THAT(object.Get<Collider>()->ClosestPoint(ray.origin), IsAt({0, 2 * top, 0}, 0.01f));
        EXPECT_NEAR(object.Get<Collider>()->WorldBounds().max.y, 2 * top, 0.02f);
        // The first sphere reaches 0.1 past the top and the second ends 0.1 short of it.
        EXPECT_EQ(Physics::OverlapSphere(ray.origin, 10.1f - 2 * top).size(), 1U);
        EXPECT_EQ(Physics::OverlapSphere(ray.origin, 9.9f - 2 * top).size(), 0U);
        object.SetActive(false);
    }
}

TEST_F(Queries, OptionsChooseWhatIsHit) {
    // The rays start inside this block, and it is not reported in any of the answers.
    Block(kZero).name = "around";
    Crate({0, 0, 6}).Owner().SetLayer(8).name = "crate";
    Block({0, 0, 2}).SetLayer(Physics::kUnqueriedLayer).name = "hidden";
    Block({0, 0, 4}).Get<Collider>()->SetTrigger().Owner().name = "trigger";
    const auto names = [](const Physics::Query& query) {
        std::string all;
        for (const Hit& hit : Physics::RaycastAll({kZero, kForward}, query)) all += hit.Other().name + " ";
        return all;
    };
    // Hits come in order of distance, though the crate was made first. The layer that plain
    // queries skip is found only when the layers are named.
    EXPECT_EQ(names({}), "trigger crate ");
    EXPECT_EQ(names({.maxDistance = 5}), "trigger ");
    EXPECT_EQ(names({.layers = Physics::LayerBits(8)}), "crate ");
    EXPECT_EQ(names({.layers = Physics::kAllLayers, .triggers = false}), "hidden crate ");
    // The trigger's near face is at z = 3.5, between the two ends.
    EXPECT_FALSE(Physics::Linecast(kZero, {0, 0, 3.4f}));
    EXPECT_TRUE(Physics::Linecast(kZero, {0, 0, 3.6f}));
    EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
}

TEST_F(Queries, AMeshColliderFollowsItsMesh) {
    const MeshPtr mesh = Sheet();
    auto& collider = Scene::Add("Ground").Add<MeshCollider>(mesh);
    EXPECT_TRUE(Physics::Raycast({kUp, kDown}));
    mesh->Replace({});
    // The pointer is the same as before, so setting it must read the changed mesh again and not be
    // skipped as no change.
    collider.SetMesh(mesh);
    EXPECT_FALSE(Physics::Raycast({kUp, kDown}));
}

TEST_F(Queries, StaticTrianglesFaceOutAndLeaveOutBodiesAndTriggers) {
    Block(kZero);
    // Mirroring along x reverses the winding of the triangles, which has to be turned back for the
    // roof to face up.
    Scene::Add("Roof", kUp).SetLocalScale({-1, 1, 1}).Add<MeshCollider>(Sheet());
    Crate({5, 0, 0}).SetKinematic();
    Block({9, 0, 0}).Get<Collider>()->SetTrigger();
    const MeshData mesh = Physics::StaticTriangles();
    // Twelve for the block and two for the sheet; the kinematic crate and the trigger add none.
    ASSERT_EQ(mesh.TriangleCount(), 14);
    for (int i = 0; i < Count(mesh.indices); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The block surrounds the origin and the roof lies above it, so a normal that faces out
        // points away from the origin for all of them.
        EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0);
    }
}

}  // namespace
}  // namespace Tarvo
