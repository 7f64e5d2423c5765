/*
 * Builds the toys that are shapes, signs or figures, each as an independent function that returns
 * its Model. Details on the front are pushed slightly past the face at -z, so they stand proud
 * instead of sharing a surface with the body. Symmetric parts are given once, on the +x side, and
 * mirrored.
 */
#include "art/Palette.h"
#include "games/match/scene/Toys.h"

namespace MatchGame::Toys {

using namespace Art;

Model Cube() {
    Model die(Shapes::kHigh);
    die.Box({0.85f, 0.85f, 0.5f}, kCoral, {.round = 0.14f});
    for (const Vec2& pip : {Vec2(0, 0), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        // The front of the box is at -0.25. A pip flattened to 0.032 and centred at -0.24 reaches
        // -0.272, so it shows as a low bump.
        die.Ball(0.08f, kWhite, {.at = {pip * 0.22f, -0.24f}, .scale = {1, 1, 0.4f}, .sides = Shapes::kLow});
    }
    return die;
}

Model Triangle() {
    const Outline outline = Outlines::Rounded({{-0.6f, -0.42f}, {0.6f, -0.42f}, {0, 0.62f}}, 0.2f);
    // The inner piece is deeper, 0.42 against 0.34, so it stands out by 0.04 on both faces.
    // Halving the outline lifts its centroid from -0.073 to -0.037, and the shift of -0.04 brings
    // it back for an even border.
    return Model()
        .Extrude(outline, 0.34f, kMint)
        .Extrude(outline, 0.42f, kMint.Lighter(0.5f), {.at = {0, -0.04f, 0}, .scale = {0.5f, 0.5f, 1}});
}

Model Circle() {
    return Model(Shapes::kHigh)
        .Cylinder(0.48f, 0.34f, kYellow, {.angles = kFacing, .round = 0.1f})
        .Torus(0.27f, 0.06f, kOrange, {.at = {0, 0, -0.16f}, .angles = kFacing, .sides = 20});
}

Model Lightning() {
    const Outline bolt{{-0.08f, 0.56f}, {0.34f, 0.56f},  {0.1f, 0.12f},  {0.42f, 0.12f},
                       {-0.24f, -0.6f}, {-0.06f, -0.1f}, {-0.38f, -0.1f}};
    return Model().Extrude(Outlines::Rounded(bolt, 0.05f, 2), 0.24f, {kOrange, kYellow}, {.round = 0.03f});
}

Model Rainbow() {
    Model rainbow;
    // The bands go from the outside in, with radii 0.5, 0.4, 0.3 and 0.2. Each is 0.116 wide but
    // steps in by only 0.1, so they overlap and leave no gaps. The y scale is applied before the
    // turn and so doubles the depth.
    float radius = 0.5f;
    for (const Color color : {kCoral, kYellow, kMint, kBlue}) {
        rainbow.Arc(radius, 0.058f, 180, color, {.at = {0, -0.18f, 0}, .angles = {-90, 0, 0}, .scale = {1, 2, 1}});
        radius -= 0.1f;
    }
    // As with the holes in Cheese, z carries the radius of a puff.
    for (const Vec3& puff : {Vec3(0.25f, -0.25f, 0.12f), Vec3(0.37f, -0.2f, 0.16f), Vec3(0.5f, -0.26f, 0.11f)}) {
        rainbow.Ball(puff.z, kWhite, {.at = WithZ(puff, -0.05f), .sides = Shapes::kLow, .mirror = true});
    }
    return rainbow;
}

Model Music() {
    Model notes;
    // The stems end at heights 0.36 and 0.46, 0.54 apart, a slope of about 10 degrees, so the
    // beam's tilt and centre must change with the heads.
    notes.Box({0.66f, 0.19f, 0.2f}, kViolet, {.at = {0.11f, 0.4f, 0}, .angles = {0, 0, 10}});
    for (const Vec3& head : {Vec3(-0.32f, -0.36f, 0), Vec3(0.22f, -0.26f, 0)}) {
        notes.Ball(0.17f, kViolet, {.at = head, .angles = {0, 0, 20}, .scale = {1.25f, 1, 0.9f}})
            .Rod(head + Vec3(0.155f, 0.04f, 0), head + Vec3(0.155f, 0.72f, 0), 0.055f, kViolet);
    }
    return notes;
}

Model Doll() {
    constexpr Color kSkin = Color::Hex(0xFFD2B0);
    return Model()
        .Cone(0.32f, 0.1f, 0.5f, kCoral, {.at = {0, -0.08f, 0}, .scale = {1, 1, 0.6f}})
        .Ball(0.19f, kSkin, {.at = {0, 0.33f, -0.04f}})
        .Ball(0.21f, kBark, {.at = {0, 0.37f, 0.02f}})
        .Ball(0.09f, kBark, {.at = {0.23f, 0.44f, 0}, .sides = Shapes::kLow, .mirror = true})
        .Ball(0.026f, kInk, {.at = {0.07f, 0.32f, -0.21f}, .sides = 6, .mirror = true})
        .Rod({0.1f, 0.1f, 0}, {0.36f, -0.08f, 0}, 0.05f, kSkin, {.mirror = true})
        .Rod({0.1f, -0.3f, 0}, {0.11f, -0.5f, 0}, 0.055f, kSkin, {.mirror = true})
        .Ball(0.075f, kInk, {.at = {0.12f, -0.53f, -0.02f}, .sides = Shapes::kLow, .mirror = true});
}

}  // namespace MatchGame::Toys
