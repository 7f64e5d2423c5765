/*
 * Builds toys from primitives, each function returning a finished model around its origin. The
 * front is the side of negative z, where the clock hands, the seam and the trophy's star sit.
 * Where a toy has to lean or be flattened as one piece, it is built upright first and then added
 * to an empty model with that turn or scale.
 */
#include "art/Palette.h"
#include "games/match/scene/Toys.h"

namespace MatchGame::Toys {
namespace {

using namespace Art;

constexpr Color kSlate = Color::Hex(0x565C80);

}  // namespace

// The white face is 0.02 longer than the case, so it stands 0.01 proud, at z = -0.17, and the
// hands lie just before it at -0.18. Mirroring supplies the second bell and foot.
Model Alarm() {
    return Model()
        .Cylinder(0.4f, 0.32f, kCoral, {.angles = kFacing, .round = 0.08f, .sides = Shapes::kHigh})
        .Cylinder(0.31f, 0.34f, kWhite, {.angles = kFacing, .round = 0, .sides = Shapes::kHigh})
        .Rod({0, 0, -0.18f}, {0, 0.22f, -0.18f}, 0.025f, kInk)
        .Rod({0, 0, -0.18f}, {0.14f, -0.08f, -0.18f}, 0.03f, kInk)
        .Dome(0.19f, kGold, {.at = {0.25f, 0.35f, 0}, .angles = {0, 0, -35}, .mirror = true})
        .Rod({0.22f, -0.3f, 0}, {0.33f, -0.48f, 0}, 0.045f, kSteel, {.mirror = true});
}

/// Foam darts.
Model Ammo() {
    Model darts;
    // A dart's body runs from -0.48 to 0.18 and its tip starts at 0.17, so the two join. Together
    // the darts are 0.91 wide, and the band of 0.98 spans them.
    for (const float x : {-0.32f, 0.0f, 0.32f}) {
        darts.Cylinder(0.135f, 0.66f, kBlue, {.at = {x, -0.15f, 0}})
            .Lathe({{0, 0}, {0.135f, 0}, {0.13f, 0.13f}, {0.08f, 0.28f}, {0, 0.34f}}, kOrange, {.at = {x, 0.17f, 0}});
    }
    return darts.Box({0.98f, 0.16f, 0.31f}, kSlate, {.at = {0, -0.22f, 0}});
}

Model Bomb() {
    return Model()
        .Ball(0.38f, kSlate, {.at = {-0.06f, -0.12f, 0}, .scale = {1, 1, 0.75f}, .sides = Shapes::kHigh})
        .Cylinder(0.12f, 0.16f, kSteel, {.at = {0.12f, 0.24f, 0}, .angles = {0, 0, -28}})
        .Tube(Shapes::Curve({{0.14f, 0.28f, 0}, {0.22f, 0.42f, 0}, {0.38f, 0.42f, 0}}), {0.03f}, kWood, {.sides = 6})
        .Extrude(Outlines::Star(0.15f, 0.07f, 7), 0.08f, kYellow, {.at = {0.42f, 0.42f, 0}, .round = 0});
}

Model Disc() {
    Model disc(Shapes::kHigh);
    disc.Lathe({{0.1f, -0.05f}, {0.52f, -0.05f}, {0.52f, 0.05f}, {0.1f, 0.05f}, {0.1f, -0.05f}}, kWhite,
               {.angles = kFacing})
        .Paint([](const Vertex& vertex) {
            // The hue goes round twice. Where the angle jumps from 180 to -180 the hue goes from
            // 360 to -360, which is the same colour, so no seam shows.
            return Color::Hsv(2 * Degrees(std::atan2(vertex.position.y, vertex.position.x)), 0.38f, 0.97f);
        });
    // Added after the painting, so the hub stays white.
    return disc.Torus(0.14f, 0.055f, kWhite, {.at = {0, 0, -0.02f}, .angles = kFacing, .sides = Shapes::kMedium});
}

Model Gear() {
    // The tooth comes before Around, to be copied eight times, and the ring after it. A tooth
    // reaches from 0.3 to 0.54, so it is rooted in the ring, whose edge is at 0.4.
    const Model gear =
        Model(Shapes::kHigh)
            .Box({0.24f, 0.22f, 0.19f}, kSteel, {.at = {0.42f, 0, 0}, .round = 0.04f, .sides = Shapes::kLow})
            .Around(8)
            .Lathe({{0.15f, -0.13f}, {0.4f, -0.13f}, {0.4f, 0.13f}, {0.15f, 0.13f}, {0.15f, -0.13f}},
                   kSteel.Lighter(0.3f));
    return Model().Add(gear, {.angles = kFacing});
}

Model Feather() {
    const Outline vane{{0, -0.38f}, {0.2f, -0.2f},   {0.12f, -0.1f},  {0.26f, -0.04f}, {0.24f, 0.32f},
                       {0, 0.66f},  {-0.22f, 0.36f}, {-0.12f, 0.16f}, {-0.27f, 0.2f},  {-0.22f, -0.18f}};
    const Model feather = Model()
                              .Extrude(Outlines::Rounded(vane, 0.08f, 2), 0.1f, {kMint, kBlue}, {.round = 0.02f})
                              .Tube({{0, -0.62f, -0.03f}, {0, 0.46f, -0.05f}}, {0.04f, 0.018f}, kWhite);
    return Model().Add(feather, {.angles = {0, 0, -35}});
}

Model Airplane() {
    // Seen from above, nose up. A wing is drawn as the right half from x = 0 and mirrored, so the
    // halves meet inside the body.
    return Model()
        .Capsule(0.12f, 1.1f, kWhite)
        .Ball(0.08f, kBlue, {.at = {0, 0.33f, -0.08f}, .scale = {1, 1.4f, 0.8f}, .sides = Shapes::kLow})
        .Extrude(Outlines::Rounded({{0, 0.26f}, {0.58f, -0.06f}, {0.58f, -0.2f}, {0, -0.08f}}, 0.06f), 0.07f, kCoral,
                 {.mirror = true})
        .Extrude(Outlines::Rounded({{0, -0.3f}, {0.27f, -0.47f}, {0.27f, -0.57f}, {0, -0.5f}}, 0.04f), 0.06f, kCoral,
                 {.mirror = true})
        .Box({0.04f, 0.2f, 0.2f}, kCoral, {.at = {0, -0.43f, -0.15f}});
}

Model Hockey() {
    // The radii go with the points one by one. The grip's lower end, (0.31, 0.3), is on the line
    // of the shaft.
    return Model()
        .Tube({{0.42f, 0.54f, 0}, {0.04f, -0.3f, 0}, {-0.02f, -0.39f, 0}, {-0.12f, -0.43f, 0}, {-0.46f, -0.43f, 0}},
              {0.06f, 0.065f, 0.09f, 0.1f, 0.1f}, kWood)
        .Rod({0.42f, 0.54f, 0}, {0.31f, 0.3f, 0}, 0.075f, kBlue)
        .Cylinder(0.11f, 0.16f, kWhite, {.at = {-0.3f, -0.43f, 0}, .angles = {0, 0, 90}})
        .Cylinder(0.17f, 0.14f, kInk, {.at = {-0.27f, -0.1f, 0}, .angles = kFacing});
}

Model Shuttlecock() {
    // Nine feathers, 40 degrees apart, lean outwards. Their lower ends come to about 0.11 from the
    // axis, inside the collar's 0.165.
    const Model shuttle =
        Model(8)
            .Ball(0.1f, kWhite, {.at = {0.25f, 0.18f, 0}, .angles = {0, 0, -20}, .scale = {0.3f, 4, 1.1f}})
            .Around(9)
            .Cylinder(0.165f, 0.1f, kCoral, {.at = {0, -0.24f, 0}, .sides = Shapes::kMedium})
            .Ball(0.165f, kCream, {.at = {0, -0.33f, 0}, .sides = Shapes::kMedium})
            .Torus(0.22f, 0.025f, kBlue, {.at = {0, 0.02f, 0}, .sides = Shapes::kMedium});
    return Model().Add(shuttle, {.angles = {0, 0, -25}, .scale = {1.1f, 1, 0.7f}});
}

Model Baseball() {
    constexpr float kRadius = 0.44f;
    std::vector<Vec3> seam;
    for (int i = -5; i <= 5; ++i) {
        const float y = 0.066f * static_cast<float>(i), x = 0.16f + 1.1f * y * y;
        // Puts the point on the ball's surface: at i = 0, x is 0.16 and z about -0.41; at i = 5, x
        // is about 0.28 and z about -0.08. A longer seam would run off the ball, where max keeps
        // the root from a negative number.
        seam.emplace_back(x, y, -std::sqrt(std::max(kRadius * kRadius - x * x - y * y, 0.0f)));
    }
    const Model ball =
        Model(Shapes::kHigh).Ball(kRadius, kWhite).Tube(seam, {0.028f}, kRed, {.sides = 6, .mirror = true});
    return Model().Add(ball, {.angles = {0, 0, 25}, .scale = {1, 1, 0.7f}});
}

Model Trophy() {
    const Model cup = Model()
                          .Lathe({{0, -0.36f},
                                  {0.18f, -0.36f},
                                  {0.06f, -0.26f},
                                  {0.06f, -0.1f},
                                  {0.24f, 0.04f},
                                  {0.32f, 0.26f},
                                  {0.33f, 0.52f},
                                  {0, 0.52f}},
                                 kGold)
                          .Torus(0.14f, 0.04f, kGold, {.at = {0.36f, 0.28f, 0}, .angles = kFacing, .mirror = true})
                          .Extrude(Outlines::Star(0.13f, 0.06f), 0.05f, kWhite, {.at = {0, 0.29f, -0.32f}, .round = 0})
                          .Box({0.52f, 0.18f, 0.44f}, kBark, {.at = {0, -0.44f, 0}});
    // Flattened as a whole, so the star stays on the front of the cup.
    return Model().Add(cup, {.scale = {1, 1, 0.75f}});
}

}  // namespace MatchGame::Toys
