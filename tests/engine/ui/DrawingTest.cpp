/*
 * Draws interface elements and world labels into a real picture and checks the colour of single
 * pixels. Each test builds widgets under a root at the centre of the screen, takes a photograph
 * and reads points as offsets from that centre. The blue background shows through wherever nothing
 * is drawn. The draw list and the photographer live as long as the test, so later pictures also
 * check what is kept between frames.
 */
#include "engine/core/Screen.h"
#include "engine/platform/Photographer.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Tarvo {

namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Compares red, green and blue with a small tolerance and leaves the opacity out.
MATCHER_P(Is, color, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.05f;
}

class UiDrawing : public EngineTest {
protected:
    UiDrawing() {
        Object& camera = Scene::Add("Camera");
        camera.Add<Camera>().background = kBlue;
    }

    void Photograph() {
        // The list is filled within the frame and photographed after it, so a change to a widget
        // shows only after another call.
        engine.RunFrame(0.01f, [this] { BuildDrawList(list); });
        picture = photographer.Take(list);
    }

    /// Screen pixels from the centre.
    Color At(float x, float y) const {
        // The picture may have another size than the screen, so points are scaled by the ratio of
        // the widths, which serves for the height too.
        const Vec2 pixel = (Screen::Center() + Vec2(x, y)) * (static_cast<float>(picture.width) / Screen::kWidth);
        return picture.At(ToInt(pixel.x), ToInt(pixel.y)).ToColor();
    }

    Object& root = Scene::Add("Root", Vec3(Screen::Center(), 7));
    DrawList list;
    Photographer photographer;
    Bitmap picture;
};

TEST_F(UiDrawing, ShapesAreRoundedTurnedFadedAndClipped) {
    Ui::AddPanel(root, {0, 600}, {200, 200}, kRed, {.radius = kFullyRound}).Owner().Add<Fade>(0.5f);
    // The tip at (0, 300) turns to (-300, 0), so (-150, 0) is inside and (150, 0) is not.
    Ui::AddPolygon(root, {}, {{-40, 0}, {0, 300}, {40, 0}}, kRed).Owner().SetLocalAngles({0, 0, 90});
    Ui::AddArc(root, {0, 300}, {.radius = 100, .thickness = 50, .from = 0, .to = 90}, kRed);
    Ui::AddPanel(*Ui::AddScrollView(root, {0, -600}, {200, 200}, 0).content, {}, {900, 900}, kRed);
    Image& cooldown = Ui::AddImage(root, {0, -300}, {200, 200}, nullptr, kRed);
    cooldown.fillMode = FillMode::Radial;
    cooldown.fill = 0.75f;
    Photograph();

    EXPECT_THAT(At(0, 600), Is(Lerp(kRed, kBlue, 0.5f)));
    // Worked from the shapes: (-53, 353) is 75 from the arc's centre and in its band, while (-20,
    // 320) is about 28 away and in the hole. The scroll view ends at 100 to the right, -500 above
    // and -700 below. The point (90, 690) lies in the corner that rounding cuts off the first
    // panel.
    const std::pair<Vec2, Vec2> insideAndOutside[] = {
        {{-150, 0}, {150, 0}},    {{-53, 353}, {53, 353}},   {{-53, 353}, {-20, 320}}, {{90, -510}, {110, -510}},
        {{90, -690}, {90, -710}}, {{50, -250}, {-50, -250}}, {{-50, -350}, {90, 690}},
    };
    for (const auto& [inside, outside] : insideAndOutside) {
        EXPECT_THAT(At(inside.x, inside.y), Is(kRed)) << inside.x << ", " << inside.y;
        EXPECT_THAT(At(outside.x, outside.y), Is(kBlue)) << outside.x << ", " << outside.y;
    }
}

TEST_F(UiDrawing, AButtonsChildrenSinkAndGreyOutWithIt) {
    Button& button = Ui::AddButton(root, "A", {}, {600, 400}, kWhite);
    Ui::AddImage(button.Owner(), {}, {40, 40}, nullptr, kRed);
    // At rest the button would reach up to 200 and the small image from -20 to 20. Blue at 190 and
    // red at -30 show that both have moved.
    button.heldDown = true;
    Photograph();
    EXPECT_THAT(At(0, 190), Is(kBlue));
    EXPECT_THAT(At(0, 10), Is(kWhite));
    EXPECT_THAT(At(0, -30), Is(kRed));

    button.interactable = false;
    Photograph();
    // Equal red and green mean grey, and the bound of 0.6 makes it darker than the white before.
    EXPECT_NEAR(At(0, 10).r, At(0, 10).g, 0.01f);
    EXPECT_LT(At(0, 10).r, 0.6f);
}

TEST_F(UiDrawing, ALetterHasItsFillInsideItsOutlineAndKeepsItsHole) {
    Label& label = Ui::AddLabel(root, {}, "i", {.size = 600, .outlineColor = kRed, .outline = 0.04f, .shadow = 0});
    Photograph();
    label.SetText("O");  // New to a sheet that has already been uploaded.
    Photograph();

    std::string crossed;
    for (int x = 0; x < 400; x += 2) {
        const Color color = At(static_cast<float>(x), 0);
        // Blended pixels at the edges match none of the three colours and are skipped, and repeats
        // are merged. From the middle of the O outwards that leaves hole, outline, fill, outline
        // and background.
        const char name = color == kWhite ? 'w' : (color == kRed ? 'r' : (color == kBlue ? 'b' : '\0'));
        if (name != '\0' && !crossed.ends_with(name)) crossed += name;
    }
    EXPECT_EQ(crossed, "brwrb");
    EXPECT_EQ(list.overlay.Batches().size(), 1U);
}

TEST_F(UiDrawing, AWorldLabelIsHiddenByWallsUnlessItIsOnTop) {
    WorldLabel& label = Scene::Add("Sign", {0, 0, 10}).Add<WorldLabel>("I", 4, TextStyle{.color = kRed});
    Photograph();
    EXPECT_THAT(At(0, 0), Is(kRed));

    const MeshData wall{.vertices = {{{-9, -9, 0}}, {{0, 9, 0}}, {{9, -9, 0}}}, .indices = {0, 1, 2}};
    // Stands at depth 5, in front of the sign at 10, and glows so that it shows white.
    Scene::Add("Wall", {0, 0, 5}).Add<MeshView>(MakeMesh(wall), Material{.glow = 1});
    Photograph();
    EXPECT_THAT(At(0, 0), Is(kWhite));
    label.onTop = true;
    Photograph();
    EXPECT_THAT(At(0, 0), Is(kRed));
}

}  // namespace

}  // namespace Tarvo
