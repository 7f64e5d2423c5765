/*
 * Shapes a knife, a ball and a set of fruit from simple solids. The knife and the ball are built
 * afresh on each call, while the fruit meshes are built on the first call and then shared by all
 * callers.
 */
#include "art/props/Household.h"

#include "art/Palette.h"

namespace Tarvo::Art {
namespace {

MeshPtr Melon() {
    return Model(48)
        .Ball(0.62f, kWhite, {.scale = {1, 1.3f, 1}})
        .Paint([](const Vertex& vertex) {
            // The sine changes sign 16 times around the y axis, giving eight dark and eight light
            // stripes. The warp comes after the paint and lays the melon on its side, stripes
            // included.
            return std::sin(8 * std::atan2(vertex.position.x, vertex.position.z)) > 0 ? kLeaf.Darker(0.25f) : kGrass;
        })
        .Warp([](Vec3 at) { return Vec3(at.y, -at.x, at.z); })
        .Build();
}

MeshPtr RoundFruit(Coat peel, Vec3 shape) {
    // The leaf follows the squashed top of the ball: a shape.y of 0.95 puts it at 0.57.
    return Model(Shapes::kHigh)
        .Ball(0.6f, peel, {.scale = shape})
        .Ball(
            0.16f, kLeaf,
            {.at = {0.16f, 0.6f * shape.y, 0}, .angles = {0, 0, 20}, .scale = {1, 0.25f, 0.55f}, .sides = Shapes::kLow})
        .Build();
}

}  // namespace

Model Knife() {
    // The outline's x becomes -z, so the tip at -1.5 ends up at z = 1.5 and the butt at 1.05 meets
    // the handle's side.
    constexpr Vec3 kAlongZ{0, 90, 0};
    const Outline blade =
        Outlines::Rounded({{1.05f, 0}, {1.05f, 0.62f}, {-1.5f, 0.62f}, {-1.2f, 0.2f}, {-0.6f, 0}}, 0.12f);
    Model knife;
    knife.Extrude(blade, 0.05f, {kWhite, Color::Hex(0xB9C4D8)}, {.angles = kAlongZ, .round = 0.02f})
        .Box({0.16f, 0.36f, 0.14f}, kSteel, {.at = {0, 0.46f, -1.08f}})
        .Box({0.19f, 0.3f, 1.05f}, kCoral, {.at = {0, 0.47f, -1.65f}, .round = 0.09f});
    for (const float z : {-1.4f, -1.65f, -1.9f})
        knife.Ball(0.04f, kWhite, {.at = {0.085f, 0.47f, z}, .sides = 8, .mirror = true});
    return knife;
}

Model Basketball() {
    Model ball;
    ball.Ball(0.3f, kOrange);
    // The rings reach 0.308 from the centre, so they stand just proud of the ball's 0.3.
    for (const Vec3& angles : {kZero, Vec3(90, 0, 0), Vec3(0, 0, 90)})
        ball.Torus(0.295f, 0.013f, kInk, {.angles = angles});
    return ball;
}

const std::vector<Produce>& FruitBasket() {
    static const std::vector<Produce> basket{{Melon(), kCoral},
                                             {RoundFruit(kOrange, kOne), kYellow},
                                             {RoundFruit({kOrange, kRed}, {1.05f, 0.95f, 1.05f}), kCream}};
    return basket;
}

}  // namespace Tarvo::Art
