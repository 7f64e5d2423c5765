/*
 * Paints a turning ball through the game's own components, photographs it at a fifth of the
 * screen's size and judges the paint by the pixels. The fixture builds camera, ball and painter
 * and runs one frame; a test then stamps, calls Shoot to draw and photograph, and reads the
 * picture that Shoot leaves behind. Stamps wait in a queue on the texture, so the tests also watch
 * the queue's length and count texels directly.
 */
#include "samples/turning/Painter.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Photographer.h"
#include "engine/shapes/Shapes.h"
#include "support/DrawTest.h"

namespace TurningSample {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
constexpr float kPictureScale = 0.2f;

/// A white ball that fills the screen's width, and a hard square brush.
class TurningPainterTest : public DrawTest {
protected:
    TurningPainterTest() {
        Camera::Main().Owner().SetPosition({1, 2, -10}).LookAt(kZero);
        Scene::Assemble([&] {
            Object& ball = Scene::Add("Ball").SetAngles({10, 40, 0}).SetLocalScale(4);
            ball.Add<MeshView>(MakeMesh(Shapes::Sphere(1)), Material{.glow = 1});
            subject = ball.Add<PaintingController>();
            subject->textureSize = 512;
            painter = Scene::Add("Painter").Add<Painter>();
        });
        painter->subject = subject;
        // Uniform white has no soft falloff, so paint inside the rim has the brush's exact colour
        // and can be compared with ==.
        painter->brushTexture = MakeTexture(Bitmap(2, 2, kWhite));
        painter->brushSize = 120;
        painter->color = kRed;
        Frames();
    }

    void Shoot() {
        DrawFrame();
        picture = photographer.Take(list);
    }

    // Takes screen units and scales them to the small picture: (400, 960) reads pixel (80, 192).
    Color8 At(Vec2 pixel) const { return picture.At(ToInt(pixel.x * kPictureScale), ToInt(pixel.y * kPictureScale)); }

    int PaintedTexels() const {
        const auto painted = [](Color8 texel) { return texel != Color8(kWhite.WithAlpha(0)); };
        return static_cast<int>(std::ranges::count_if(subject->mainTexture->Read().pixels, painted));
    }

    Ref<PaintingController> subject;
    Ref<Painter> painter;
    Photographer photographer{ToInt(Screen::kWidth * kPictureScale)};
    Bitmap picture;
};

TEST_F(TurningPainterTest, PaintLandsUnderTheBrushAndNowhereElse) {
    Shoot();
    const Bitmap before = picture;
    // The second place is 10 from the left edge, so its brush, which reaches 60 to each side,
    // hangs over the screen's rim.
    for (const Vec2& pointer : {Vec2(400, 1100), Vec2(10, 960)}) {
        // Clears the last round's paint, or it would differ from the unpainted picture taken
        // before the loop.
        subject->ResetState();
        InputFeed::Move(pointer);
        Frames();
        painter->Paint();
        Shoot();
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Measures from the pixel's centre, back in screen units. For pointer (400, 1100),
                // pixel (85, 220) is at (427.5, 1102.5), so away is (27.5, 2.5) and outside is
                // 27.5 - 60 = -32.5: it must be red.
                const Vec2 away = glm::abs((Vec2(x, y) + 0.5f) / kPictureScale - pointer);
                const float outside = std::max(away.x, away.y) - painter->brushSize / 2;
                // Texels blur the rim of the paint, and the screen's edge makes a rim too.
                if (std::abs(outside) < 12 || x < 3) continue;
                ASSERT_EQ(picture.At(x, y), outside < 0 ? Color8(kRed) : before.At(x, y)) << x << ", " << y;
            }
        }
    }

    subject->Owner().Turn(kUp, 180);
    Shoot();
    const auto isRed = [](Color8 pixel) { return pixel == Color8(kRed); };
    EXPECT_EQ(std::ranges::count_if(picture.pixels, isRed), 0) << "paint went through to the far side";
}

TEST_F(TurningPainterTest, NoStampIsLostOrRepeatedHoweverFewFramesAreRendered) {
    // One faint stamp in each of a row of places, drowned in others: a loss leaves white, a repeat is darker.
    const int floods[] = {0, PaintTexture::kMostQueued / 2, 3, 2 * PaintTexture::kMostQueued, 0};
    // Stamps 120 wide stand 160 apart, so neighbours never overlap, and the flood at (540, 700)
    // stays clear of the row.
    const auto place = [](int i) { return Vec2(200 + 160 * i, 1000); };
    for (int i = 0; i < Count(floods); ++i) {
        painter->brushSize = 120;
        painter->color = kBlack.WithAlpha(0.5f);
        painter->PaintAt(place(i));
        painter->brushSize = 10;
        for (int j = 0; j < floods[i]; ++j) {
            painter->PaintAt({540, 700});
            DrawFrame();
            ASSERT_LE(Count(subject->mainTexture->Queue()), PaintTexture::kMostQueued);
        }
        // One photograph is skipped, so the stamps of two rounds must also survive together.
        if (i != 2) Shoot();
    }
    EXPECT_LT(Count(subject->mainTexture->Queue()), PaintTexture::kMostQueued / 2);
    for (int i = 0; i < Count(floods); ++i) {
        // Samples stop at 40 from the centre, 20 short of the stamp's rim, where blur could change
        // the value.
        for (float x = -40; x <= 40; x += 5) EXPECT_NEAR(At(place(i) + Vec2(x, 0)).g, 186, 3) << i;
    }
}

TEST_F(TurningPainterTest, ACopyKeepsItsPaintUntilItIsPutBack) {
    EXPECT_EQ(PaintedTexels(), 0);
    painter->PaintAt({400, 960});
    Shoot();
    const PaintTexturePtr copy = subject->GetCopyTexture();
    painter->color = kBlue;
    painter->PaintAt({400, 960});
    // Null leaves the present texture in place: the next picture must still show the blue stamp.
    subject->SetTexture(nullptr);
    Shoot();
    EXPECT_EQ(At({400, 960}), Color8(kBlue));

    subject->SetTexture(copy);
    Shoot();
    EXPECT_EQ(At({400, 960}), Color8(kRed));
    EXPECT_GT(PaintedTexels(), 0);
    subject->ResetState();
    EXPECT_EQ(PaintedTexels(), 0);
}

}  // namespace
}  // namespace TurningSample
