/*
 * Builds the looks of the pieces in code, each as a whole mesh and two halves. Bread and Pancake
 * compose a Model, and Serve turns it into a Food by passing its data through Half once for each
 * side. The scene makes one piece template from each Food, and Sliceable later shows the halves in
 * place of the whole. Sizes derive from kPieceWidth and kPieceHeight, as the pieces' colliders do,
 * so a change there reaches both.
 */
#include "games/pancake/scene/Food.h"

#include "art/Palette.h"

namespace PancakeGame {
namespace {

constexpr float kRadius = kPieceWidth / 2;
constexpr float kTop = kPieceHeight / 2;

/// Flattens what lies on the other side of x = 0 into a cut face.
MeshPtr Half(MeshData mesh, float side, Color inside) {
    for (Vertex& vertex : mesh.vertices) {
        if (vertex.position.x * side >= 0) continue;
        // Vertices are moved and none removed, so the triangles stay valid. With side 1, x = -0.7
        // becomes -0.007, which leaves a nearly flat face at the cut.
        vertex.position.x *= 0.01f;
        // The right half (side 1) has its cut on the left, and side -1 turns the normal round.
        vertex.normal = kLeft * side;
        vertex.color = inside;
    }
    return MakeMesh(std::move(mesh));
}

Food Serve(std::string name, const Model& model, Color inside) {
    return {std::move(name), model.Build(), Half(model.Data(), 1, inside), Half(model.Data(), -1, inside)};
}

/// A square slice with two shoulders at the far end.
Outline SliceOutline() {
    const float r = kRadius;
    const float waist = r * 0.9f;
    return Outlines::Rounded({{-waist, -r},
                              {waist, -r},
                              {waist, 0.3f * r},
                              {r, 0.45f * r},
                              {r, r},
                              {0, 0.94f * r},
                              {-r, r},
                              {-r, 0.45f * r},
                              {-waist, 0.3f * r}},
                             0.2f);
}

Food Bread(std::string name, Color crust, Color crumb, Color specks) {
    // The crumb is 0.204 thick and the crust 0.19, so the smaller crumb outline shows on both
    // faces. The specks lie at 0.106, just above the crumb's surface at 0.102.
    Model slice(Shapes::kLow);
    slice.Extrude(SliceOutline(), kPieceHeight - 0.01f, crust, {.angles = {90, 0, 0}, .round = 0.04f})
        .Extrude(Outlines::Inset(SliceOutline(), 0.08f), kPieceHeight + 0.004f, crumb,
                 {.angles = {90, 0, 0}, .round = 0});
    for (int i = 0; i < 9; ++i) {
        // The golden angle with a square-root radius spreads the specks evenly, from 0.11 out to
        // 0.47, without rows.
        const float angle = 137.5f * static_cast<float>(i), out = 0.16f * std::sqrt(static_cast<float>(i) + 0.5f);
        slice.Add(Shapes::Disc(0.028f, 8), specks,
                  {.at = {out * SinDeg(angle), kTop + 0.006f, out * CosDeg(angle)},
                   .angles = {0, angle, 0},
                   .scale = {1.6f, 1, 1}});
    }
    return Serve(std::move(name), slice, crumb);
}

/// A puddle that runs over the rim here and there.
Food Pancake(std::string name, Color batter, Color topping) {
    Model cake(Shapes::kHigh);
    cake.Cylinder(kRadius, kPieceHeight, {batter.Lighter(0.45f), batter}, {.round = 0.09f});

    Outline puddle;
    for (int i = 0; i < 30; ++i) {
        const float angle = 12 * static_cast<float>(i);
        puddle.push_back(Vec2(CosDeg(angle), SinDeg(angle)) * (0.5f + 0.06f * SinDeg(5 * angle)));
    }
    cake.Extrude(puddle, 0.03f, topping, {.at = {0, kTop, 0}, .angles = {90, 0, 0}, .round = 0});
    // The drips start where the puddle bulges: its radius peaks when 5 * angle is 90 past a full
    // turn, and 5 * 162 = 810 = 720 + 90. Change the lobes and these angles must follow.
    for (const float angle : {162.0f, 234.0f, 306.0f}) {
        const auto at = [angle](float radius, float y) {
            return Vec3(radius * CosDeg(angle), y, radius * SinDeg(angle));
        };
        cake.Tube({at(0.5f, kTop - 0.02f), at(0.63f, kTop - 0.035f), at(0.675f, 0.02f), at(0.675f, -0.04f)},
                  {0.045f, 0.055f}, topping, {.sides = 6});
    }
    return Serve(std::move(name), cake, batter.Lighter(0.6f));
}

}  // namespace

const std::vector<Food>& Breads() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Food> breads{
        Bread("WhiteBread", Color::Hex(0xE09A4E), Color::Hex(0xFFF3D6), Color::Hex(0xF3DBA8)),
        Bread("Toast", Color::Hex(0xC47A3A), Color::Hex(0xF8D48C), Color::Hex(0xE0AC5E)),
        Bread("RyeBread", Color::Hex(0x96603C), Color::Hex(0xDDB387), Color::Hex(0xFFF0D2)),
    };
    return breads;
}

const std::vector<Food>& Pancakes() {
    constexpr Color kBatter = Color::Hex(0xF7B955);
    static const std::vector<Food> pancakes{
        Pancake("SyrupPancake", kBatter, Color::Hex(0xD9741E)),
        Pancake("StrawberryPancake", kBatter, Art::kCoral),
        Pancake("BlueberryPancake", kBatter, Color::Hex(0x8A6CF0)),
        Pancake("CocoaPancake", Color::Hex(0x9A5F3F), Art::kCream),
    };
    return pancakes;
}

}  // namespace PancakeGame
