/*
 * Checks two bone rigs and a vertex-based jelly by measuring their deformed meshes. The rigs run
 * in the full sample scene, while the jelly runs in a bare scene where the test moves its parent
 * by hand.
 */
#include "engine/render/SkinnedMeshView.h"
#include "engine/shapes/Shapes.h"
#include "samples/soft-bodies/BoneCube.h"
#include "samples/soft-bodies/BoneSphere.h"
#include "samples/soft-bodies/JellyMesh.h"
#include "support/Playtest.h"

namespace SoftBodiesSample {
namespace {

using namespace Playtest;

TEST(SoftBodiesSample, BothRigsSquashOnLandingAndRecover) {
    for (const char* name : {"Cube", "Sphere"}) {
        Session game("soft-bodies");
        const Ref<SkinnedMeshView> view = Scene::Find(name)->Get<SkinnedMeshView>();
        const auto height = [&] { return view->Posed().CalculateBounds().Size().y; };
        // Taken before the first step, while the body is still in the air and undeformed. A height
        // of 1 has to drop below 0.85 within two seconds and be back between 0.9 and 1.1 eight
        // seconds later.
        const float whole = height();
        EXPECT_TRUE(game.RunUntil([&] { return height() < 0.85f * whole; }, 2)) << name;
        game.RunFor(8);
        EXPECT_NEAR(height(), whole, 0.1f * whole) << name;
    }
}

TEST(SoftBodiesSample, EachSpringGetsAGuideLineWhenAsked) {
    Session game("soft-bodies");
    const Ref<Line> line = Scene::AddTemplate("Guide").Add<Line>();
    const Ref<BoneCube> cube = Scene::Find<BoneCube>();
    const Ref<BoneSphere> sphere = Scene::Find<BoneSphere>();
    // Both the line and the flag are set before the test's first step, in which the guide lines
    // have to appear. The template itself isn't part of the count.
    cube->PrefabLine = sphere->PrefabLine = line;
    cube->ViewLines = sphere->ViewLines = true;
    game.Step();
    EXPECT_EQ(Scene::FindAll<Line>().size(), 16U + 6U);
}

using JellyMeshTest = EngineTest;

TEST_F(JellyMeshTest, TheTopLagsAndSettlesWhileTheBottomAndAFlatMeshHoldStill) {
    const MeshPtr box = MakeMesh(Shapes::Box()), sheet = MakeMesh(Shapes::Grid({1, 1}));
    Object& tray = Scene::Add("Tray");
    std::vector<Ref<MeshView>> views;
    for (const MeshPtr& mesh : {box, sheet}) {
        views.emplace_back(tray.AddChild("Jelly").Add<MeshView>(mesh))->Owner().Add<JellyMesh>().stiffness = 0.2f;
    }
    Frames(2);
    tray.Move(kRight);
    Frames(2);
    for (int i = 0; i < Count(box->Data().vertices); ++i) {
        const Vec3 rest = box->Data().vertices[i].position;
        // The tray has moved by 1, so a vertex that lags lies to the left in local space. The two
        // comparisons have to agree: more than 0.3 behind for vertices above the middle, and not
        // for those below. The shared box still supplies the rest positions, so the jelly must
        // deform a mesh of its own.
        EXPECT_EQ(views[0]->mesh->Data().vertices[i].position.x<rest.x - 0.3f, rest.y> 0);
    }
    EXPECT_EQ(views[1]->mesh->LocalBounds().min, sheet->LocalBounds().min);

    RunFor(3);
    EXPECT_THAT(views[0]->mesh->LocalBounds().min, IsAt(Vec3(-0.5f), 1e-5f));
    EXPECT_THAT(views[0]->mesh->LocalBounds().max, IsAt(Vec3(0.5f), 1e-5f));
}

}  // namespace
}  // namespace SoftBodiesSample
