/*
 * Builds two overlays on the HUD's canvas: the frost, which starts hidden and plays its sound when
 * it is shown, and the bonus wheel. The wheel is a physics body that drag slows down, and
 * `RouletteUI` supplies its top speed, its number of sectors and the prize at each angle. The
 * labels are therefore drawn from the same table that `PrizeAt` reads out, not from a second list.
 */
#include "games/jelvo/scene/Overlays.h"

#include <fmt/format.h>

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "art/panels/Layout.h"
#include "engine/audio/Audio.h"
#include "engine/shapes/BitmapPainter.h"
#include "games/jelvo/RouletteUI.h"

namespace JelvoGame {
namespace {

using namespace Art;

constexpr float kWheelRadius = 400;
constexpr float kSectorDegrees = 360.0f / RouletteUI::kSectors;

TexturePtr FrostTexture() {
    constexpr int kSize = 64;
    static const TexturePtr texture =
        Tarvo::BitmapPainter(kSize, kSize)
            .Fill([](Vec2 pixel) {
                // Maps the bitmap to -1..1, so the distance is 0 in the centre, 1 at the middle of
                // an edge and about 1.41 in a corner. Ice thus starts at 0.75 and is thickest in
                // the corners: the blend is about 0.29 at mid-edge.
                const float rim = SmoothStep(InverseLerp(0.75f, 1.45f, Length(pixel * (2.0f / kSize) - 1.0f)));
                return Lerp(kWater.WithAlpha(0.1f), Color::Hex(0xDDF6FF, 0.9f), rim);
            })
            .Build();
    return texture;
}

void AddIcicles(Object& frost) {
    constexpr int kCount = 14;
    constexpr float kWidth = Screen::kWidth / kCount;
    for (int i = 0; i < kCount; ++i) {
        const auto step = static_cast<float>(i);
        // Steps of 137.5 degrees scatter the lengths between 60 and 200 without a random source,
        // so the row looks the same each time: 130 first, then about 177.
        const float length = 130 + 70 * SinDeg(137.5f * step);
        Ui::AddPolygon(frost, Top(0, (step + 0.5f) * kWidth - kHalfWidth),
                       {{-kWidth * 0.6f, 2}, {kWidth * 0.6f, 2}, {0, -length}}, kWhite.WithAlpha(0.85f));
    }
}

void AddSectors(Object& wheel) {
    for (int i = 0; i < RouletteUI::kSectors; ++i) {
        // This sector is under the pointer when the wheel stands at `degrees`.
        const float degrees = kSectorDegrees * static_cast<float>(i);
        const int prize = RouletteUI::PrizeAt(degrees);
        // Turned back by the angle at which the wheel brings it to the top, so that the two
        // rotations cancel there.
        Object& sector = AddGroup(wheel, "Sector").SetLocalAngles({0, 0, -degrees});
        Ui::AddArc(sector, {}, {.radius = kWheelRadius, .from = -kSectorDegrees / 2, .to = kSectorDegrees / 2},
                   prize > 1 ? kYellow : kViolet);
        Ui::AddLabel(sector, {0, 0.7f * kWheelRadius}, fmt::format("x{}", prize), {.size = prize > 1 ? 120.0f : 90.0f});
        // A stud in the middle of the rim: the coral disc has a radius of 440 and the sectors end
        // at 400, so 420 is halfway.
        Ui::AddPanel(sector, {0, kWheelRadius + 20}, Vec2(22), kCream, {.radius = kFullyRound});
    }
}

}  // namespace

Object& AddFrost(Object& canvas) {
    Object& frost = Hidden(AddGroup(canvas, "Frost"));
    // First among its siblings, so the ice is drawn beneath the panels that are already on the
    // canvas.
    frost.SetSiblingIndex(0);
    frost.Add<SoundOnEnable>(Sounds::PowerUp());
    Ui::AddImage(frost, {}, Screen::Size(), FrostTexture());
    AddIcicles(frost);

    Object& caption = AddGroup(frost, "Caption", Bottom(130));
    caption.Add<PopIn>();
    Ui::AddLabel(caption, {}, "FREEZE!", {.size = 110, .color = kWater.Lighter(0.6f)});
    for (const float x : {-340.0f, 340.0f}) {
        Ui::AddIcon(caption, {x, 0}, "❄️", 120).Owner().Add<Idle>(IdleMotion{.spin = {0, 0, 60}});
    }
    return frost;
}

void AddBonusWheel(Object& canvas) {
    Object& panel = AddGroup(canvas, "RouletteUI");
    const auto& roulette = panel.Add<RouletteUI>();
    // Dark enough to put the result screen out of mind until the prize is known.
    AddBackdrop(panel).color = Color::Hex(0x45357F, 0.94f);
    Object& heading =
        Ui::AddLabel(panel, {0, kWheelRadius + 190}, "BONUS!", {.size = 140, .color = kTitleColor}).Owner();
    heading.Add<PopIn>();
    Ui::AddPanel(panel, {}, Vec2(2 * kWheelRadius + 80), kCoral, {.radius = kFullyRound, .shadow = 16});

    Object& wheel = AddGroup(panel, "Wheel");
    // Reads `roulette.speed`, so the component must be added first. Sleep is off so that the
    // physics engine doesn't halt the wheel by itself while it turns slowly.
    wheel.Add<Body>().SetGravity(false).SetCanSleep(false).SetAngularDrag(1.7f).SetMaxAngularSpeed(roulette.speed);
    AddSectors(wheel);
    // The rounded value changes half a sector away from each centre, just as the border between
    // two sectors passes the pointer, and that is when the tick is due.
    const auto sectorAtTop = [wheel = Ref(wheel)] { return std::round(wheel->Angles().z / kSectorDegrees); };
    wheel.Add<OnRise>(sectorAtTop, [](float) { Audio::Play(Sounds::Tick()); });

    // From here on the parts belong to the panel, not to the wheel, so the hub and the pointer
    // stand still while it turns. The smaller white triangle over the dark one leaves an outline.
    Ui::AddPanel(panel, {}, Vec2(190), kWhite, {.radius = kFullyRound, .shadow = 8});
    Ui::AddIcon(panel, {}, kCoinEmoji, 140);
    Ui::AddPolygon(panel, {0, kWheelRadius}, {{-60, 78}, {60, 78}, {0, -56}}, kInk);
    Ui::AddPolygon(panel, {0, kWheelRadius}, {{-45, 68}, {45, 68}, {0, -33}}, kWhite);
}

}  // namespace JelvoGame
