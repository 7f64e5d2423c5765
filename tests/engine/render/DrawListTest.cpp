/*
 * Checks what a frame's draw list holds: which objects are kept, how they are merged into calls,
 * in which order blended ones go, and how shadows are fitted. Tests put squares into the scene,
 * build the list with DrawFrame, then read its batches and statistics. Where single squares
 * matter, each gets its own red value, which is how it is recognised in the list.
 */
#include "engine/render/SkinnedMeshView.h"
#include "support/DrawTest.h"

namespace Tarvo {
namespace {

class DrawListTest : public DrawTest {
protected:
    DrawListTest() { Camera::Main(); }

    /// The red of each instance, by which these tests tell them apart.
    std::vector<float> Reds(Slice slice) const {
        // A slice is a run of places in the one instance array that the batches share.
        std::vector<float> reds;
        for (const Instance& instance : list.Batches().Instances().subspan(slice.first, slice.count)) {
            reds.push_back(instance.color.r);
        }
        return reds;
    }
};

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(DrawListTest, OneMeshIsOneCallWhateverItsColours) {
    std::vector<MeshPtr> meshes(300);
    // Equal content, but 300 separate meshes, so each needs a call of its own. Three things share
    // each mesh and differ only in their material values.
    for (MeshPtr& mesh : meshes) mesh = MakeMesh(Square());
    for (int i = 0; i < 900; ++i) {
        const float shade = static_cast<float>(i) / 900;
        Scene::Add("Thing", {0, 0, 10}).Add<MeshView>(meshes[i % 300], Material{{shade, 0, 0}, shade, shade});
    }
    DrawFrame();
    EXPECT_EQ(list.Stats().drawCalls, 1 + 300 + 300) << "sky, shadows, picture";
    // Two triangles for each of the 900 squares. The shadow pass draws them too but is not
    // counted.
    EXPECT_EQ(list.Stats().triangles, 1800);
}

TEST_F(DrawListTest, KeepsWhatIsSeenAndWhatShadesIt) {
    // With the sun straight overhead, a square above the view throws its shadow into it, so 0.1
    // must be cast though it is not seen.
    Environment::Current().sunDirection = kDown;
    AddSquare({0, 20, 10}, {.color = {0.1f}});  // Above the view.
    AddSquare({0, 0, 10}, {.color = {0.2f}});   // In it.
    AddSquare({0, 0, 80}, {.color = {0.3f}});   // Beyond the shadows.
    AddSquare({0, 0, 10}, {.color = {0.4f}, .castsShadow = false});
    for (const Vec3& lost : {Vec3(0, -20, 10), Vec3(20, 0, 10), Vec3(0, 0, -5), Vec3(0, 0, 200)}) AddSquare(lost);
    AddSquare({0, 0, 10}).SetActive(false);
    AddSquare({0, 0, 10}).SetLayer(5);
    AddSquare({0, 0, 10}).Get<MeshView>()->mesh = MakeMesh();
    Camera::Main().layers = ~(1U << 5);
    DrawFrame();

    ASSERT_EQ(list.Batches().Opaque().size(), 1U);
    EXPECT_THAT(Reds(list.Batches().Opaque()[0].seen), UnorderedElementsAre(0.2f, 0.3f, 0.4f));
    EXPECT_THAT(Reds(list.Batches().Opaque()[0].casting), UnorderedElementsAre(0.1f, 0.2f));
}

TEST_F(DrawListTest, BlendedThingsGoBackToFrontAndMergeWithTheirNeighbours) {
    AddSquare({0, 0, 5}, {.color = {0.1f, 0, 0, 0.5f}});
    AddSquare({0, 0, 9}, {.color = {0.2f}, .blend = Blend::Alpha});
    AddSquare({0, 0, 6}, {.color = {0.3f}, .blend = Blend::Additive});
    AddSquare({0, 0, 7}, {.color = {0.4f}, .blend = Blend::Alpha});
    AddSquare({0, 0, 2}, {.color = {0.5f}, .blend = Blend::Alpha, .order = -1});
    DrawFrame();

    // The lower order puts 0.5 first although it is nearest; the rest go by depth, 9, 7, 6, 5. The
    // additive square at 6 keeps 0.1 from joining the other alpha ones.
    const auto batches = list.Batches().Blended();
    ASSERT_EQ(batches.size(), 3U);
    EXPECT_THAT(Reds(batches[0].seen), ElementsAre(0.5f, 0.2f, 0.4f));
    EXPECT_THAT(Reds(batches[1].seen), ElementsAre(0.3f));
    EXPECT_THAT(Reds(batches[2].seen), ElementsAre(0.1f));
}

TEST_F(DrawListTest, SkinnedCopiesShareACallAndAreCulledWhereTheirBonesAre) {
    square->Edit([](MeshData& data) { data.skin.resize(data.vertices.size()); });
    Object& figure = Scene::AddTemplate("Figure");
    figure.Add<SkinnedMeshView>(square).Bind({figure.AddChild("Bone", kUp)});
    // The roots stand behind the camera and only the bones are in view. The flung copy is the
    // reverse, root in view and bone behind, and must be left out.
    for (int i = 0; i < 100; ++i) figure.SpawnAt({0, 0, -50}).Child(0).SetPosition({0, 1, 10});
    Object& flung = figure.SpawnAt({0, 0, 10});
    flung.Child(0).Move({0, 0, -60});
    DrawFrame();

    EXPECT_EQ(list.Stats().drawCalls, 3);
    EXPECT_EQ(list.Stats().triangles, 200);
    EXPECT_THAT(flung.Get<SkinnedMeshView>()->Posed().vertices[0].position, IsAt({-0.5f, -0.5f, -60}));
}

TEST_F(DrawListTest, TheShadowMapMovesInWholeTexels) {
    const auto texelOfOrigin = [this] {
        DrawFrame();
        // Column 3 is where the world's origin lands. The map spans 2 units from edge to edge, so
        // half its size converts them to texels.
        return Vec2(list.Shadows().projection[3]) * (ShadowFit::kMapSize / 2.0f);
    };
    const Vec2 before = texelOfOrigin();
    Camera::Main().Owner().SetPose({0.123f, 0.456f, 0.789f}, Euler(20, 30, 0));
    const Vec2 shift = texelOfOrigin() - before;
    // A shift by part of a texel would make shadow edges shimmer as the camera moves.
    EXPECT_LT(Distance(shift, glm::round(shift)), 0.01f);
}

TEST_F(DrawListTest, ANewSceneStartsFromTheDefaultEnvironment) {
    engine.Start({[] {}});
    Environment::Current().fogColor = kBlack;
    AddSquare({0, 0, 10});
    Scene::Reload();
    Frames();
    DrawFrame();
    EXPECT_FALSE(list.Surroundings().fogColor);
    EXPECT_EQ(list.Stats().triangles, 0);
}

}  // namespace
}  // namespace Tarvo
