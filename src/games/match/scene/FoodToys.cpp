/*
 * Builds the food models of the matching game from simple solids chained onto a Model. The
 * functions share no state, and each returns a finished Model by value for a caller to turn into a
 * mesh. The player looks from the -z side, so toppings, holes and sprinkles sit at negative z.
 * Some toys are built upright first and then added to a new Model that leans or flattens them as a
 * whole.
 */
#include "art/Palette.h"
#include "games/match/scene/Toys.h"

namespace MatchGame::Toys {
namespace {

using namespace Art;

constexpr Color kCrust = Color::Hex(0xF0A850);

}  // namespace

Model Burger() {
    Model burger;
    // The layers overlap in height so that no gap shows: this one spans -0.44 to -0.24 and the
    // disc above it -0.255 to -0.085. The square slice is turned 45 degrees so that its corners
    // reach 0.58, past the disc's radius of 0.5.
    burger.Cylinder(0.46f, 0.2f, kCrust, {.at = {0, -0.34f, 0}, .round = 0.09f})
        .Cylinder(0.5f, 0.17f, Color::Hex(0x8A4F33), {.at = {0, -0.17f, 0}, .round = 0.08f})
        .Box({0.82f, 0.06f, 0.82f}, kYellow, {.at = {0, -0.07f, 0}, .angles = {0, 45, 0}})
        .Cylinder(0.45f, 0.08f, kRed, {.at = {0, -0.01f, 0}})
        .Add(Model(8).Ball(0.13f, kLeaf, {.at = {0.42f, 0.05f, 0}, .scale = {1, 0.5f, 1.3f}}).Around(9))
        .Dome(0.48f, kCrust, {.at = {0, 0.08f, 0}, .scale = {1, 0.8f, 1}})
        .Add(Model(6).Ball(0.035f, kCream, {.at = {0.36f, 0.335f, 0}}).Around(9));
    // Flattening comes last so that the rings made by Around are squeezed together with the discs
    // they lie on.
    return Model().Add(burger, {.scale = {1, 1, 0.6f}});
}

Model Cheese() {
    Model cheese;
    cheese.Extrude(
        Outlines::Rounded({{-0.56f, -0.36f}, {0.54f, -0.36f}, {0.54f, 0.28f}, {0.3f, 0.44f}, {-0.56f, -0.12f}}, 0.07f),
        0.42f, kYellow);
    // Here z is the radius of a hole, and WithZ swaps in the real depth. The slab's front is at
    // -0.21, and a disc 0.02 thick centred at -0.205 ends at -0.215, just proud of it.
    for (const Vec3& hole : {Vec3(0.28f, 0.1f, 0.13f), Vec3(-0.06f, -0.14f, 0.1f), Vec3(0.33f, -0.2f, 0.07f),
                             Vec3(-0.36f, -0.2f, 0.06f)}) {
        cheese.Cylinder(hole.z, 0.02f, Color::Hex(0xE79A1F),
                        {.at = WithZ(hole, -0.205f), .angles = kFacing, .round = 0});
    }
    return cheese;
}

Model Drumstick() {
    // The Lathe points pair a radius with a height, and radius 0 at both ends closes the skin.
    const Model leg = Model()
                          .Lathe({{0, -0.24f},
                                  {0.1f, -0.22f},
                                  {0.2f, -0.04f},
                                  {0.31f, 0.18f},
                                  {0.32f, 0.36f},
                                  {0.23f, 0.54f},
                                  {0, 0.62f}},
                                 {Color::Hex(0xC9722F), kCrust})
                          .Rod({0, -0.2f, 0}, {0, -0.5f, 0}, 0.065f, kCream)
                          .Ball(0.095f, kCream, {.at = {0.075f, -0.54f, 0}, .sides = Shapes::kLow, .mirror = true});
    return Model().Add(leg, {.angles = {0, 0, -40}, .scale = {1, 1, 0.8f}});
}

Model Donut() {
    Model donut;
    donut.Torus(0.33f, 0.18f, kCrust, {.angles = kFacing})
        .Torus(0.33f, 0.155f, kPink, {.at = {0, 0, -0.06f}, .angles = kFacing});
    for (int i = 0; i < 11; ++i) {
        // Both radii lie 0.04 off the ring's 0.33, where the pink surface is at about -0.06 - 0.15
        // = -0.21, so the sprinkles sit half sunk in it.
        const float angle = 360.0f / 11 * static_cast<float>(i), out = i % 2 == 0 ? 0.29f : 0.37f;
        donut.Capsule(
            0.02f, 0.11f, kToyColors.at(i % kToyColors.size()),
            {.at = {out * CosDeg(angle), out * SinDeg(angle), -0.21f}, .angles = {0, 0, 3.7f * angle}, .sides = 6});
    }
    return donut;
}

Model Egg() {
    Outline white;
    // Thirty steps of 12 degrees stop at 348, so the first point is not doubled. The waves need
    // whole counts per turn, here 3 and 5, for the outline to close.
    for (int i = 0; i < 30; ++i) {
        const float angle = 12 * static_cast<float>(i);
        white.push_back(Vec2(CosDeg(angle), SinDeg(angle)) *
                        (0.47f + 0.06f * SinDeg(3 * angle) + 0.035f * CosDeg(5 * angle)));
    }
    return Model()
        .Extrude(white, 0.16f, kWhite, {.round = 0.05f})
        .Ball(0.21f, kGold, {.at = {0.03f, 0.02f, -0.06f}, .scale = {1, 1, 0.8f}});
}

Model Sausage() {
    constexpr Color kSkin = Color::Hex(0xE2603F);
    return Model()
        .Tube(Shapes::Curve({{-0.36f, 0.1f, 0}, {0, -0.08f, 0}, {0.36f, 0.1f, 0}}), {0.18f}, kSkin, {.sides = 14})
        .Cone(0.02f, 0.09f, 0.14f, kSkin, {.at = {0.54f, 0.24f, 0}, .angles = {0, 0, -52}, .sides = 8, .mirror = true})
        .Tube(Shapes::Curve({{-0.34f, 0.13f, -0.17f},
                             {-0.24f, -0.04f, -0.17f},
                             {-0.1f, 0, -0.17f},
                             {0, -0.13f, -0.17f},
                             {0.1f, 0, -0.17f},
                             {0.24f, -0.04f, -0.17f},
                             {0.34f, 0.13f, -0.17f}},
                            3),
              {0.03f}, kYellow, {.sides = 6});
}

Model Banana() {
    return Model()
        .Tube(Shapes::Curve({{-0.48f, -0.3f, 0}, {-0.08f, -0.32f, 0}, {0.26f, -0.06f, 0}, {0.36f, 0.38f, 0}}),
              {0.05f, 0.16f, 0.18f, 0.16f, 0.06f}, kYellow)
        .Rod({0.36f, 0.38f, 0}, {0.35f, 0.52f, 0}, 0.05f, kBark)
        .Ball(0.05f, kBark, {.at = {-0.5f, -0.3f, 0}, .sides = 8});
}

Model Grain() {
    Model ear(Shapes::kLow);
    ear.Rod({0, -0.58f, 0}, {0, 0.3f, 0}, 0.035f, kWood)
        .Ball(0.1f, kGold, {.at = {0, 0.44f, 0}, .scale = {1, 1.8f, 1}});
    for (const float y : {-0.22f, 0.0f, 0.22f}) {
        ear.Ball(0.1f, kGold, {.at = {0.15f, y, 0}, .angles = {0, 0, -42}, .scale = {1, 1.9f, 1}, .mirror = true});
    }
    // The lean comes last because mirror copies a grain across x = 0, which is the stem's line
    // only while the ear is upright.
    return Model().Add(ear, {.angles = {0, 0, -22}});
}

}  // namespace MatchGame::Toys
