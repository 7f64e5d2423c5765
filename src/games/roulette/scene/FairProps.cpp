/*
 * Builds the fair's props out of primitive shapes, each function returning a fresh Model that the
 * caller turns into a mesh. Parts that repeat around a centre are placed by angle, either through
 * OnCircle or by turning one finished piece about y. Long props are modelled upright or flat and
 * then tipped with kAlongZ, so their profiles can be written in heights above the ground plane.
 */
#include "games/roulette/scene/FairProps.h"

#include "art/Palette.h"

namespace RouletteGame {
namespace {

using namespace Art;

// A quarter turn about x, which carries a shape's up axis onto +z.
constexpr Vec3 kAlongZ{90, 0, 0};
constexpr Color kTintedBand = Color::Hex(0xD9D4E0);

// Zero degrees lies on +z and 90 on +x, the same sense as a turn about y. The point stays at
// height 0, so callers add their own height.
Vec3 OnCircle(float degrees, float radius) {
    return Vec3{SinDeg(degrees), 0, CosDeg(degrees)} * radius;
}

}  // namespace

// One wall and roof panel is built at +z and repeated every 360 / 14 = 25.7 degrees. The panel
// count must stay even, or two panels of the same cloth would meet. At radius 1.9 a panel needs a
// width of about 0.87, so 0.9 leaves no gap. The roof triangle leans in by 52.6 degrees: its
// length of 2.83 covers 2.25 inwards, just to the axis, and 1.72 upwards, which puts the tip near
// 3.72, under the gold ball.
Model Tent(Color stripe) {
    constexpr int kPanels = 14;
    Model tent(Shapes::kLow);
    for (int i = 0; i < kPanels; ++i) {
        const Color cloth = i % 2 == 0 ? stripe : kCream;
        const Model panel = Model(Shapes::kLow)
                                .Box({0.9f, 2, 0.1f}, cloth, {.at = {0, 1, 1.9f}, .round = 0})
                                .Extrude({{-0.52f, 0}, {0.52f, 0}, {0, 2.83f}}, 0.06f, cloth,
                                         {.at = {0, 2, 2.25f}, .angles = {-52.6f, 0, 0}, .round = 0})
                                .Extrude(Outlines::Circle(0.5f, 10), 0.06f, cloth,
                                         {.at = {0, 1.98f, 2.22f}, .scale = {1, 0.5f, 1}, .round = 0});
        tent.Add(panel, {.angles = {0, 360.0f / kPanels * static_cast<float>(i), 0}});
    }
    // The flattened dark capsule is the doorway, so the tent's front is -z.
    return tent.Capsule(0.55f, 2.6f, kInk.Lighter(0.2f), {.at = {0, 0.3f, -1.9f}, .scale = {1, 1, 0.3f}})
        .Ball(0.25f, kGold, {.at = {0, 3.8f, 0}});
}

// Steps of 144 degrees visit 0, 144, 288, 72 and 216, so the five balloons end up 72 degrees apart
// while neighbours in height stay well separated. The colours are indexed without wrapping, so
// kToyColors needs at least five.
Model Balloons() {
    Model bunch = Model(12).Dome(0.18f, kSteel);
    for (int i = 0; i < 5; ++i) {
        const auto step = static_cast<float>(i);
        const Vec3 at = OnCircle(step * 144, 0.42f) + kUp * (1.9f + 0.2f * step);
        bunch.Rod(kZero, at, 0.012f, kWhite, {.sides = 4})
            .Ball(0.33f, kToyColors[i], {.at = at, .scale = {1, 1.18f, 1}});
    }
    return bunch;
}

Model Bunting(float length) {
    constexpr int kPennants = 9;
    constexpr float kHeight = 3;
    // A parabola for the sag: height 3 at both ends and 3 - 2 * 0.25 = 2.5 in the middle.
    const auto string = [length](float share) { return Vec3{0, kHeight - 2 * share * (1 - share), share * length}; };
    // The pole stands at z = 0. The string ends at full height at z = length, where the pole of a
    // following piece can take it.
    Model bunting = Model(8).Cylinder(0.07f, kHeight, kCream, {.at = {0, kHeight / 2, 0}});
    bunting.Ball(0.16f, kGold, {.at = {0, kHeight, 0}});
    // Each straight piece of string carries one pennant at its midpoint, turned by 90 degrees so
    // that its width runs along z.
    for (int i = 0; i < kPennants; ++i) {
        const Vec3 from = string(static_cast<float>(i) / kPennants), to = string(static_cast<float>(i + 1) / kPennants);
        bunting.Rod(from, to, 0.02f, kCream, {.sides = 4})
            .Extrude({{-0.24f, 0}, {0, -0.5f}, {0.24f, 0}}, 0.03f, kToyColors[i % Count(kToyColors)],
                     {.at = Lerp(from, to, 0.5f), .angles = {0, 90, 0}, .round = 0});
    }
    return bunting;
}

// Drawn flat in the ground plane, where OnCircle can place the cars, and stood up by the last
// line. With the hub at 9, the lowest car reaches down to 9 - 7 - 0.95 = 1.05.
Model BigWheel() {
    constexpr int kCars = 12;
    constexpr float kRadius = 7;
    Model flat = Model(12).Torus(kRadius, 0.18f, kCream, {.sides = 36}).Torus(4, 0.12f, kPink, {.sides = 28});
    for (int i = 0; i < kCars; ++i) {
        const Vec3 at = OnCircle(360.0f / kCars * static_cast<float>(i), kRadius);
        // The cylinder is slightly shorter than the ball is wide, but at its radius of 0.55 it
        // still sticks out by 0.15 on both faces and shows as windows.
        flat.Rod(kZero, at, 0.1f, kCream, {.sides = 5})
            .Ball(0.95f, kToyColors[i % Count(kToyColors)], {.at = at})
            .Cylinder(0.55f, 1.85f, kWater.Lighter(0.6f), {.at = at});
    }
    return Model().Add(flat.Ball(0.9f, kGold), {.angles = kAlongZ});
}

// The legs meet at the height of the hub and stand 1.2 behind the wheel, whose front is -z.
Model BigWheelStand() {
    return Model(8).Rod({4, 0, 1.2f}, {0, kBigWheelHub, 1.2f}, 0.3f, kCoral, {.mirror = true});
}

// The layers rise in steps of 0.006 so that coplanar discs don't flicker. The seats share the
// height of the yellow disc, which works because they start at 1.75 - 0.55 = 1.2, outside its
// radius of 1.15.
Model Dial() {
    Model dial = Model(40).Add(Shapes::Disc(2.55f, 48), kViolet.Lighter(0.35f), {.at = {0, 0.012f, 0}});
    dial.Add(Shapes::Disc(2.35f, 48), kWhite, {.at = {0, 0.018f, 0}})
        .Add(Shapes::Disc(1.15f, 40), kYellow, {.at = {0, 0.024f, 0}});
    const std::array seats{kCoral, kMint, kBlue, kOrange};
    for (int i = 0; i < Count(seats); ++i) {
        const Vec3 at = OnCircle(90 * static_cast<float>(i), 1.75f);
        dial.Add(Shapes::Disc(0.55f), seats[i].Lighter(0.3f), {.at = WithY(at, 0.024f)});
    }
    return dial.Add(Model(6).Ball(0.06f, kGold, {.at = {0, 0.02f, 2.45f}}).Around(24));
}

Model Bottle() {
    // The profile is a list of radius and height. It starts and ends at radius 0, which closes the
    // glass at both ends.
    const Model upright = Model(20)
                              .Lathe({{0, -0.8f},
                                      {0.22f, -0.8f},
                                      {0.28f, -0.72f},
                                      {0.28f, 0.1f},
                                      {0.23f, 0.28f},
                                      {0.12f, 0.48f},
                                      {0.1f, 0.9f},
                                      {0, 0.9f}},
                                     {kLeaf.Darker(0.25f), kMint})
                              .Cylinder(0.29f, 0.5f, kCream, {.at = {0, -0.3f, 0}, .round = 0.01f})
                              .Cylinder(0.13f, 0.18f, kRed, {.at = {0, 0.94f, 0}});
    // Raised by 0.3 because the label, the widest part, has a radius of 0.29. The star lies flat
    // on top of the label. The origin stays near the bottle's middle, so a turn about y spins it
    // in place.
    return Model()
        .Add(upright, {.at = {0, 0.3f, 0}, .angles = kAlongZ})
        .Extrude(Outlines::Star(0.17f, 0.08f), 0.05f, kCoral, {.at = {0, 0.58f, -0.3f}, .angles = kAlongZ});
}

// The post ends at 1.15, hidden inside the barrel's ball, which reaches down to 0.91 when the
// pivot is at 1.25.
Model CannonMount() {
    return Model()
        .Cylinder(0.5f, 0.2f, kViolet, {.at = {0, 0.1f, 0}})
        .Cone(0.3f, 0.14f, 1, {kSteel, kCream}, {.at = {0, 0.65f, 0}});
}

// The gold lip ends at 0.86 + 0.09 = 0.95, which is kBarrelLength. Change them together, or shots
// leave from the wrong place.
Model CannonBarrel() {
    Model barrel = Model(20)
                       .Ball(0.34f, kViolet)
                       .Cone(0.29f, 0.22f, 0.8f, kViolet, {.at = {0, 0, 0.45f}, .angles = kAlongZ})
                       .Torus(0.28f, 0.05f, kCream, {.at = {0, 0, 0.35f}, .angles = kAlongZ})
                       .Torus(0.22f, 0.09f, kGold, {.at = {0, 0, 0.86f}, .angles = kAlongZ})
                       .Cylinder(0.17f, 0.04f, kInk, {.at = {0, 0, 0.86f}, .angles = kAlongZ})
                       .Rod({0.25f, 0, -0.1f}, {0.2f, -0.08f, -0.5f}, 0.05f, kInk, {.mirror = true})
                       .Cone(0.12f, 0.24f, 0.24f, kCream, {.at = {0.48f, 0.16f, 0}, .mirror = true});
    // Three balls fill the cup on each side. At 0.11 from its middle and 0.11 in radius they reach
    // 0.22, inside the rim of 0.24.
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = Vec3{0.48f, 0.32f, 0} + OnCircle(120 * static_cast<float>(i), 0.11f);
        barrel.Ball(0.11f, kToyColors[i + 1], {.at = at, .sides = Shapes::kLow, .mirror = true});
    }
    return barrel;
}

Model CanBunker() {
    return Model(20)
        .Cylinder(0.65f, 2, kWhite, {.at = {0, 1, 0}, .round = 0.25f})
        .Cylinder(0.665f, 0.22f, kTintedBand, {.at = {0, 0.6f, 0}, .round = 0.02f})
        .Cylinder(0.665f, 0.22f, kTintedBand, {.at = {0, 1.4f, 0}, .round = 0.02f});
}

// The rings follow the slope: the wall's radius is about 0.51 at height 1.1 and 0.70 at 0.5, so
// both sit half sunk in it.
Model ConeBunker() {
    return Model(20)
        .Cone(0.85f, 0.2f, 2.1f, kWhite, {.at = {0, 1.05f, 0}, .round = 0.18f})
        .Torus(0.5f, 0.05f, kTintedBand, {.at = {0, 1.1f, 0}})
        .Torus(0.68f, 0.05f, kTintedBand, {.at = {0, 0.5f, 0}});
}

// The dome starts 0.05 below the drum's top, so no gap opens at the rounded edge.
Model DomeBunker() {
    return Model(20)
        .Cylinder(0.85f, 0.6f, kTintedBand, {.at = {0, 0.3f, 0}, .round = 0.1f})
        .Dome(0.83f, kWhite, {.at = {0, 0.55f, 0}});
}

Model BeachBall() {
    return Model(18)
        .Ball(1, kWhite)
        .Torus(0.93f, 0.1f, kTintedBand)
        .Torus(0.93f, 0.1f, kTintedBand, {.angles = kAlongZ});
}

}  // namespace RouletteGame
