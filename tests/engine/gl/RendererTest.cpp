/*
 * Renders small scenes to a bitmap and compares the colour at chosen world points with what
 * blending, light, fog, skinning and reflection should give. A test places its objects, takes a
 * picture and then looks points up in it through the main camera. Glowing materials show their own
 * colour, which keeps light out of tests that are not about it. The camera sits at z -10 before a
 * black sky unless a test changes that.
 */
#include "engine/platform/Photographer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/SkinnedMeshView.h"
#include "engine/render/Sprite.h"
#include "support/DrawTest.h"

namespace Tarvo {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Leaves room for the rounding of 8-bit colours.
auto Shows(Vec3 rgb) {
    return IsAt(rgb, 0.02f);
}

auto Shows(Color color) {
    return Shows(Rgb(color));
}

class RendererTest : public DrawTest {
protected:
    static constexpr int kWidth = 216;

    RendererTest() {
        Camera::Main().Owner().SetPosition({0, 0, -10});
        Environment::Current().sky = {{kBlack}};
    }

    // Must run after every change to the scene, as At reads the last picture taken.
    void Shoot() {
        DrawFrame();
        picture = photographer.Take(list);
    }

    Vec3 At(Vec3 point) const {
        // Screen positions count on a width of 1080 while the picture is 216 wide, so screen x 540
        // is read at pixel 108.
        const Vec2 pixel = Vec2(Camera::Main().WorldToScreen(point)) * (kWidth / 1080.0f);
        return Rgb(picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y)).ToColor());
    }

    Photographer photographer{kWidth};
    Bitmap picture;
};

TEST_F(RendererTest, ClockwiseFacesShowEvenWhenMirrored) {
    // Set to one side, so that the black expected at x -2 would reveal a picture flipped left to
    // right.
    AddSquare({2, 0, 0}, {.color = kRed, .glow = 1});
    // Turned its back to the camera, so it must vanish, while the double-sided one above it stays.
    AddSquare({0, 2, 0}, {.color = kRed, .glow = 1}).SetAngles({0, 180, 0});
    AddSquare({0, 4, 0}, {.color = kRed, .glow = 1, .doubleSided = true}).SetAngles({0, 180, 0});
    AddSquare({0, -2, 0});
    // A negative scale reverses the winding of the triangles. The square must still show, lit like
    // the plain one.
    AddSquare({0, -4, 0}).SetLocalScale({-3, 1, 1});
    Shoot();
    EXPECT_THAT(At({2, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({-2, 0, 0}), Shows(kBlack));
    EXPECT_THAT(At({0, 2, 0}), Shows(kBlack));
    EXPECT_THAT(At({0, 4, 0}), Shows(kRed));
    EXPECT_THAT(At({0, -4, 0}), Shows(At({0, -2, 0})));
}

TEST_F(RendererTest, AStretchedObjectIsLitLikeAStretchedMesh) {
    MeshData slanted, stretched;
    slanted.Append(Square(), PoseMatrix(kZero, Euler(40, -30, 0)));
    // The same stretch is baked into the vertices here and set as an object's scale below. With
    // uneven scale, normals must not be stretched like positions, or the two would be lit
    // differently.
    stretched.Append(slanted, PoseMatrix(kZero, kNoRotation, {4, 1, 0.5f}));
    Scene::Add("Object", kUp).SetLocalScale({4, 1, 0.5f}).Add<MeshView>(MakeMesh(slanted));
    Scene::Add("Mesh", kDown).Add<MeshView>(MakeMesh(stretched));
    // Keeps the upper object from casting a shadow on the lower one.
    Environment::Current().shadowDistance = 0;
    Shoot();
    EXPECT_THAT(At(kUp), Shows(At(kDown)));
}

TEST_F(RendererTest, ASunlitFloorKeepsItsColourAndShadowsAreTinted) {
    const Color grey{0.8f, 0.8f, 0.8f};
    Camera::Main().Owner().SetPosition({0, 10, -5}).LookAt(kZero);
    AddSquare(kZero, {.color = grey, .gloss = 0}).SetAngles({90, 0, 0}).SetLocalScale(50);
    // Lies 20 units from the origin towards the sun, so its shadow falls on the origin.
    AddSquare(Environment::Current().sunDirection * -20.0f).SetAngles({90, 0, 0}).SetLocalScale(2);
    Shoot();
    // Samples a slanted line of points outside the shadow, since self-shadowing tends to show up
    // as stripes that a single point could miss.
    for (float z = 2; z < 5; z += 0.1f) ASSERT_THAT(At({z / 3, 0, z}), Shows(grey)) << "it shades itself";
    // Light is multiplied in linear space and then encoded with the power 1/2.2. The floor's 0.8
    // comes through that unchanged, and only the ambient light needs converting.
    EXPECT_THAT(At(kZero), Shows(0.8f * glm::pow(Environment::Current().ambientAbove, Vec3(1 / 2.2f))));
}

TEST_F(RendererTest, BlendsFromBackToFront) {
    // The nearest of the three is added first, so drawing in the order of creation would give a
    // wrong mix.
    AddSquare({0, 0, 0}, {.color = kRed.WithAlpha(0.5f), .glow = 1});
    AddSquare({0, 0, 1}, {.color = kGreen.WithAlpha(0.5f), .glow = 1});
    AddSquare({0, 0, 2}, {.color = kBlue, .glow = 1});
    AddSquare({0, 0, 3}, {.color = kWhite, .glow = 1, .blend = Blend::Additive});
    AddSquare({0, 0, -1}, {.color = kBlue.WithAlpha(0.5f), .glow = 1, .blend = Blend::Additive});
    Shoot();
    // Opaque blue hides the white behind it. Half green over it gives (0, 0.5, 0.5), half red then
    // (0.5, 0.25, 0.25), and the additive half blue lifts the last to 0.75.
    EXPECT_THAT(At(kZero), Shows(Vec3(0.5f, 0.25f, 0.75f)));
}

TEST_F(RendererTest, FogEndsInTheSkyEvenWhenItHasAColour) {
    // The square at the origin is 10 away, almost at the fog's end, and must melt into the sky
    // behind it, halfway between red and blue. The one at about 8 is partly fogged and leans to
    // green.
    Environment::Current() = {.sky = {{kRed, kBlue}}, .fogColor = kGreen, .fogStart = 5, .fogEnd = 10.02f};
    AddSquare(kZero);
    AddSquare({0, -1, -2});
    Shoot();
    EXPECT_THAT(At(kZero), Shows(Vec3(0.5f, 0, 0.5f)));
    EXPECT_GT(At({0, -1, -2}).g, At({0, -1, -2}).r + 0.4f);
    EXPECT_THAT(At({0, 5.7f, 0}), Shows(kBlue));
}

TEST_F(RendererTest, EachSkinnedCopyFollowsItsOwnBones) {
    // Each vertex hangs half on bone 0 and half on bone 2. Moving the third bone by 4 therefore
    // shifts this copy's square by 2, from x 0 to x 2.
    square->Edit([](MeshData& data) { data.skin.assign(data.vertices.size(), {{0, 2}, {0.5f, 0.5f, 0, 0}}); });
    Object& figure = Scene::AddTemplate("Figure");
    figure.Add<SkinnedMeshView>(square, Material{.color = kRed, .glow = 1})
        .Bind({figure, figure, figure.AddChild("Bone")});
    for (int i = 0; i < 100; ++i) figure.Spawn();  // More bones than one row of their texture holds.
    figure.SpawnAt({0, 3, 0}).Child(0).Move({4, 0, 0});
    Shoot();
    EXPECT_THAT(At(kZero), Shows(kRed));
    EXPECT_THAT(At({2, 3, 0}), Shows(kRed));
    EXPECT_THAT(At({0, 3, 0}), Shows(kBlack));
}

TEST_F(RendererTest, EditsToMeshesAndTexturesShow) {
    const TexturePtr texture = MakeTexture(Bitmap(2, 2, kRed));
    // The second material has no part of the mesh to cover until the edit below adds one.
    AddSquare(kZero, {.glow = 1, .texture = texture}).Get<MeshView>()->moreMaterials = {{.color = kBlue, .glow = 1}};
    Shoot();
    EXPECT_THAT(At(kZero), Shows(kRed));

    // The size changes along with the colour, so overwriting the old pixels in place would not be
    // enough.
    texture->Edit([](Bitmap& bitmap) { bitmap = Bitmap(4, 4, kGreen); });
    square->Edit([](MeshData& data) {
        // The first square's two triangles take six indices, so the appended square begins the
        // second part and gets the blue material.
        data.partStarts = {6};
        data.Append(Square(), PoseMatrix({2, 0, 0}));
    });
    Shoot();
    EXPECT_THAT(At(kZero), Shows(kGreen));
    EXPECT_THAT(At({2, 0, 0}), Shows(kBlue));
}

TEST_F(RendererTest, AMirrorShowsWhatItsProbeSeesInEveryDirection) {
    // Far from the mirror, so the lamp can appear in it only by way of the probe's texture.
    auto& probe = Scene::Add("Probe", {100, 0, 0}).Add<ReflectionProbe>(64);
    Object& mirror = AddSquare(kZero, {.gloss = 1, .reflection = probe.texture});
    Object& lamp = AddSquare(kZero, {.color = kRed, .glow = 1});
    // Off the middle of each face, so that a turned or flipped one misses.
    for (const Vec3& way :
         {Vec3(5, 1, 2), Vec3(-5, 1, 2), Vec3(1, 5, 2), Vec3(1, -5, 2), Vec3(1, 3, 5), Vec3(1, 2, -5)}) {
        // Looking along the way from the probe turns the lamp's visible side back towards it.
        lamp.SetPose(probe.Owner().Position() + way, LookRotation(way));
        // A square shows the side opposite its forward direction. This turn puts its normal midway
        // between the way to the camera and the way to the lamp, so the middle of the view
        // reflects along the latter.
        mirror.SetRotation(LookRotation(kForward - Normalized(way)));
        Shoot();
        EXPECT_THAT(At(kZero), Shows(kRed));
    }
    lamp.SetActive(false);
    Shoot();
    // The probe has to render again, or the lamp's last image would remain.
    EXPECT_THAT(At(kZero), Shows(kBlack));
}

TEST_F(RendererTest, ARenderTextureShowsItsCamerasViewTheRightWayRound) {
    Camera& studio = Scene::Add("Studio", {100, 0, -5}).Add<Camera>();
    studio.target = MakeRenderTexture(32, 32);
    studio.orthographic = true;
    studio.orthographicSize = 1;
    // A clear background lets the blue sky behind the monitor show wherever the studio is empty.
    studio.background = kClear;
    // Fills only the upper right quarter of the studio's view, which spans 2 units. On the monitor
    // of 4 by 4 that quarter is centred on (1, 1), so a flip either way would move it.
    AddSquare({100.5f, 0.5f, 0}, {.color = kRed, .glow = 1});
    Scene::Add("Monitor").Add<Sprite>(studio.target, Vec2(4, 4));
    Environment::Current().sky = {{kBlue}};
    Shoot();
    EXPECT_THAT(At({1, 1, 0}), Shows(kRed));
    EXPECT_THAT(At({-1, 1, 0}), Shows(kBlue));
    EXPECT_THAT(At({1, -1, 0}), Shows(kBlue));
}

}  // namespace
}  // namespace Tarvo
