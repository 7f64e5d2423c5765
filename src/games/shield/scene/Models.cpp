/*
 * Builds the course, its scenery and the fighters' gear out of simple shapes. Each function chains
 * shapes onto a Model and returns it; Add sets a finished part into a larger one, as Tower goes
 * into Gatehouse and Tent into Bailey. Around and Mirror repeat what the chain holds so far, so
 * the order of calls decides which shapes are repeated.
 */
#include "games/shield/scene/Models.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "games/shield/scene/Layouts.h"

namespace ShieldGame {
namespace {

using namespace Art;

constexpr float kTile = Layout::kTileSize;
constexpr Color kWall = Color::Hex(0xE4DDF0);
constexpr Color kWallFoot = Color::Hex(0xB9B0D4);

Model Tower() {
    // Ringed before it is added, or the whole tower would be repeated eight times.
    const Model merlons = Model().Box({0.6f, 0.6f, 0.35f}, kWall, {.at = {0, 5.3f, 1.45f}}).Around(8);
    return Model()
        .Cylinder(1.35f, 5.6f, {kWallFoot, kWall}, {.at = {0, 1.8f, 0}})
        .Cylinder(1.65f, 0.7f, kWall, {.at = {0, 4.8f, 0}})
        .Add(merlons)
        .Cone(1.3f, 0.05f, 2.3f, {kBlue, kBlue.Lighter(0.3f)}, {.at = {0, 6.4f, 0}})
        .Ball(0.2f, kGold, {.at = {0, 7.6f, 0}})
        .Box({0.9f, 1.7f, 0.2f}, kBlue, {.at = {0, 3.2f, -1.3f}})
        .Extrude(Outlines::Star(0.33f, 0.15f), 0.08f, kGold, {.at = {0, 3.3f, -1.42f}});
}

}  // namespace

Model RoundShield() {
    // Stretched to 0.055 * 1.8 = 0.099, the studs stand out of the 0.075 thick rim on both faces.
    const Model studs =
        Model().Ball(0.055f, kCream, {.at = {0, 0, 0.56f}, .scale = {1, 1.8f, 1}, .sides = 6}).Around(8);
    return Model(Shapes::kHigh)
        .Cylinder(0.56f, 0.1f, kBlue)
        .Torus(0.56f, 0.075f, kGold)
        .Add(studs)
        .Extrude(Outlines::Rectangle({0.17f, 1}, 0.02f), 0.13f, kCream, {.angles = {90, 0, 0}})
        .Extrude(Outlines::Rectangle({1, 0.17f}, 0.02f), 0.13f, kCream, {.angles = {90, 0, 0}})
        .Ball(0.19f, kGold, {.scale = {1, 0.8f, 1}, .sides = Shapes::kMedium});
}

Model Bow() {
    // The string's length of 1.24 and its z of -0.3 follow from these two tips, so change them
    // together.
    constexpr Vec3 kTop{0, 0.62f, -0.3f}, kBottom{0, -0.62f, -0.3f};
    return Model(6)
        .Tube(Shapes::Curve({kBottom, {0, -0.36f, -0.04f}, {0, 0, 0.04f}, {0, 0.36f, -0.04f}, kTop}, 2),
              {0.035f, 0.065f, 0.035f}, kBark.Darker(0.2f))
        .Box({0.025f, 1.24f, 0.025f}, kCream, {.at = {0, 0, -0.3f}, .round = 0});
}

Model FeatheredArrow() {
    const Model alongY = Model(6)
                             .Box({0.07f, 0.9f, 0.07f}, kBark.Darker(0.35f), {.round = 0})
                             .Cone(0.14f, 0, 0.3f, kInk.Lighter(0.2f), {.at = {0, 0.5f, 0}, .round = 0})
                             .Cone(0.2f, 0.04f, 0.36f, kRed, {.at = {0, -0.36f, 0}, .round = 0, .sides = 4});
    // Built upright, where the parts share one axis; the quarter turn about x then carries +y to
    // +z.
    return Model().Add(alongY, {.angles = {90, 0, 0}});
}

Model Quiver() {
    const Model upright = Model(6)
                              .Cylinder(0.11f, 0.55f, kBark, {.round = 0})
                              .Cone(0.03f, 0.08f, 0.25f, kCream, {.at = {0.05f, 0.38f, 0}, .round = 0, .mirror = true});
    return Model().Add(upright, {.at = {0, 0, -0.1f}, .angles = {-12, 0, -28}});
}

Model Plume() {
    return Model().Tube(Shapes::Curve({{0, 0, 0.08f}, {0, 0.2f, -0.02f}, {0, 0.18f, -0.26f}, {0, -0.06f, -0.42f}}),
                        {0.06f, 0.13f, 0.05f}, {kBlue, kBlue.Lighter(0.25f)});
}

Model PowderKeg() {
    return Model()
        .Add(BarrelInColor(kRed, kInk.Lighter(0.15f)), {.scale = Vec3(1.25f)})
        .Extrude(Outlines::Star(0.26f, 0.14f, 8), 0.1f, kYellow, {.at = {0, 0.7f, -0.55f}})
        .Cylinder(0.16f, 0.12f, kInk, {.at = {0, 1.4f, 0}})
        .Tube(Shapes::Curve({{0, 1.4f, 0}, {0.04f, 1.65f, 0}, {0.22f, 1.78f, 0}}), {0.04f}, kCream)
        .Ball(0.1f, kYellow, {.at = {0.25f, 1.79f, 0}, .sides = Shapes::kLow});
}

Model Flagstone() {
    // The block below reaches up to -0.2 and the slab down to -0.3, so no gap shows between them.
    return Model()
        .Box({kTile, 0.3f, kTile}, kWhite, {.at = {0, -0.15f, 0}, .round = 0.06f})
        .Box({kTile, 1, kTile}, {kWallFoot.Darker(0.1f), kWall}, {.at = {0, -0.7f, 0}, .round = 0});
}

Model Hedge() {
    // At 1.45 wide it stays just inside the 1.5 tile. The tufts reach 0.35 + 0.36 = 0.71 from the
    // centre, short of its side at 0.725.
    Model hedge = Model(Shapes::kLow)
                      .Box({1.45f, 0.7f, 1.45f}, {kLeaf.Darker(0.2f), kLeaf}, {.at = {0, 0.3f, 0}, .round = 0.25f});
    for (const Vec2& at : {Vec2(-0.35f, 0.3f), Vec2(0.35f, 0.15f), Vec2(-0.1f, -0.35f)}) {
        hedge.Ball(0.36f, kLeaf.Lighter(0.12f), {.at = {at.x, 0.58f, at.y}, .scale = {1, 0.55f, 1}})
            .Ball(0.1f, kPink, {.at = {at.x + 0.1f, 0.77f, at.y - 0.1f}, .sides = 6});
    }
    return hedge;
}

Model SpikeTrap() {
    Model trap = Model(8).Box({1.42f, 0.12f, 1.42f}, kRed, {.at = {0, 0.02f, 0}, .round = 0.05f});
    for (const float x : {-0.44f, 0.0f, 0.44f}) {
        for (const float z : {-0.44f, 0.0f, 0.44f}) {
            // The cones start at 0.32 - 0.25 = 0.07, a little below the plate's top at 0.08, so
            // none floats.
            trap.Cone(0.17f, 0, 0.5f, {kSteel, kWhite}, {.at = {x, 0.32f, z}, .round = 0});
        }
    }
    return trap;
}

Model Battlement() {
    // The wall spans z 0.72 to 0.98 and so overlaps the tile's edge at 0.75. The merlon is half a
    // tile wide, which makes the gaps in a row as wide as the merlons.
    return Model()
        .Box({kTile, 1.2f, 0.26f}, {kWallFoot, kWall}, {.at = {0, -0.45f, kTile / 2 + 0.1f}, .round = 0})
        .Box({0.75f, 0.45f, 0.36f}, kWall, {.at = {0, 0.2f, kTile / 2 + 0.1f}, .round = 0.08f});
}

Model Gatehouse() {
    // Holds the +x side alone until Mirror. The wall starts at x = 0, so the two halves meet in
    // the middle.
    Model half = Model()
                     .Add(Tower(), {.at = {3.5f, 0, 0}})
                     .Box({20, 4.6f, 1.4f}, {kWallFoot, kWall}, {.at = {10, 1.3f, 0.6f}, .round = 0});
    for (int i = 0; i < 14; ++i) {
        // The first stands at 0.7, half the step of 1.4, so the spacing runs on evenly across the
        // mirror line.
        half.Box({0.85f, 0.7f, 0.5f}, kWall, {.at = {0.7f + 1.4f * static_cast<float>(i), 3.85f, 0.15f}});
    }
    // The frame and the door come after Mirror because they are centred already. The fronts step
    // outwards from the wall at z = -0.1 to the frame at -0.13, the door at -0.18 and the gold
    // bars at -0.25, so no two coincide.
    return half.Extrude(Outlines::Moved(Outlines::Rectangle({0.1f, 2.9f}), {0, 1.45f}), 0.4f, kBark.Darker(0.3f))
        .Box({0.9f, 0.14f, 0.1f}, kGold, {.at = {0.75f, 0.7f, -0.2f}})
        .Box({0.9f, 0.14f, 0.1f}, kGold, {.at = {0.75f, 1.9f, -0.2f}})
        .Mirror()
        .Extrude(Outlines::Rectangle({3.4f, 4.4f}, 1.6f), 0.26f, kCream, {.at = {0, 1, 0}})
        .Extrude(Outlines::Rectangle({2.8f, 3.8f}, 1.35f), 0.36f, {kBark, kWood}, {.at = {0, 1, 0}});
}

Model Bailey() {
    // Lawn and path follow Mirror, which would only double them in place. The path's top is 0.02
    // above the lawn's, so that the two do not flicker.
    return Model()
        .Add(BlossomTree(), {.at = {3, 0, 7.5f}})
        .Add(Tree(), {.at = {6.5f, 0, 5}})
        .Add(Tent(), {.at = {4, 0, 12}})
        .Mirror()
        .Box({40, 1, 40}, kGrass, {.at = {0, -0.5f, 20.5f}, .round = 0})
        .Box({2.6f, 1, 40}, kSand, {.at = {0, -0.48f, 20.5f}, .round = 0});
}

Model Tent() {
    return Model(Shapes::kLow)
        .Cylinder(1.2f, 1.2f, kCream, {.at = {0, 0.6f, 0}})
        .Cone(1.5f, 0.05f, 1.4f, {kCoral, kCoral.Lighter(0.25f)}, {.at = {0, 1.85f, 0}})
        .Box({0.7f, 1, 0.2f}, kInk.Lighter(0.2f), {.at = {0, 0.45f, -1.1f}})
        .Add(Flag(kYellow), {.at = {0, 2.3f, 0}, .scale = Vec3(0.45f)});
}

Model LilyPads() {
    const Model petals =
        Model().Ball(0.13f, kPink, {.at = {0, 0.12f, 0.13f}, .scale = {0.7f, 0.6f, 1.2f}, .sides = 6}).Around(5);
    return Model(12)
        .Cylinder(0.45f, 0.06f, kLeaf, {.round = 0})
        .Cylinder(0.28f, 0.06f, kGrass, {.at = {0.62f, 0, -0.42f}, .round = 0})
        .Add(petals)
        .Ball(0.08f, kYellow, {.at = {0, 0.18f, 0}, .sides = 6});
}

Model Reeds() {
    // The head lies on the leaning stalk: 0.5 higher at 12 degrees means about 0.11 further out,
    // from 0.22 to 0.33.
    return Model(6)
        .Cone(0.07f, 0.02f, 1.1f, kLeaf, {.at = {0, 0.5f, 0.22f}, .angles = {12, 0, 0}, .round = 0})
        .Capsule(0.08f, 0.36f, kBark, {.at = {0, 1, 0.33f}, .angles = {12, 0, 0}})
        .Around(3);
}

Model Ripples() {
    constexpr Color kFoam = kWater.Lighter(0.5f);
    return Model()
        .Extrude(Outlines::Rectangle({1.1f, 0.12f}, 0.05f), 0.03f, kFoam, {.angles = {90, 0, 0}})
        .Extrude(Outlines::Rectangle({0.6f, 0.12f}, 0.05f), 0.03f, kFoam,
                 {.at = {0.5f, 0, -0.3f}, .angles = {90, 0, 0}});
}

}  // namespace ShieldGame
