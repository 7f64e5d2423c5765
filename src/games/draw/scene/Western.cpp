#include "games/draw/scene/Western.h"

#include "art/Palette.h"

namespace DrawShooterGame {

using namespace Art;

Model Revolver() {
    return Model()
        .Cylinder(0.05f, 0.4f, kSteel, {.at = {0, 0, 0.2f}, .angles = {90, 0, 0}})
        .Cylinder(0.065f, 0.07f, kOrange, {.at = kMuzzle, .angles = {90, 0, 0}})
        .Cylinder(0.095f, 0.16f, kGold, {.at = {0, -0.01f, 0.1f}, .angles = {90, 0, 0}, .sides = 6})
        .Box({0.09f, 0.26f, 0.11f}, kBark, {.at = {0, -0.09f, -0.04f}, .angles = {20, 0, 0}})
        .Box({0.03f, 0.08f, 0.04f}, kInk, {.at = {0, 0.08f, -0.02f}, .angles = {-30, 0, 0}})
        .Box({0.02f, 0.05f, 0.05f}, kInk, {.at = {0, 0.065f, 0.33f}});
}

Model Sight() {
    Model dots(Shapes::kLow);
    for (int i = 1; i <= 6; ++i) {
        const auto step = static_cast<float>(i);
        dots.Ball(0.05f - 0.004f * step, kWhite, {.at = kMuzzle + kForward * (0.2f * step)});
    }
    return dots;
}

Model Lookout(float height) {
    Model tower(Shapes::kLow);
    for (const float z : {-0.7f, 0.7f}) {
        tower.Rod({0.55f, -0.3f, z}, {0.7f, -height, z}, 0.09f, kBark, {.mirror = true})
            .Rod({-0.57f, -0.6f, z}, {0.66f, 0.7f - height, z}, 0.05f, kWood, {.mirror = true})
            .Rod({-0.66f, 0.7f - height, z}, {0.66f, 0.7f - height, z}, 0.05f, kWood);
    }
    for (const float x : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
        tower.Box({0.29f, 0.14f, kDeckSize.z}, kWood, {.at = {x, -0.07f, 0}});
    }
    return tower.Box(kDeckSize - Vec3(0.08f, 0.14f, 0.08f), {kRed, kCoral}, {.at = {0, -0.32f, 0}})
        .Extrude(Outlines::Star(0.15f, 0.07f), 0.05f, kGold, {.at = {0, -0.32f, -0.88f}});
}

Model Shop(Color wall, Color trim) {
    Model shop(Shapes::kLow);
    shop.Box({4.4f, 3.4f, 4}, {wall.Darker(0.15f), wall}, {.at = {0, 1.7f, 2.1f}})
        .Box({4.6f, 4.8f, 0.3f}, {wall.Darker(0.08f), wall}, {.at = {0, 2.4f, 0}})
        .Box({4.9f, 0.25f, 0.5f}, trim, {.at = {0, 4.85f, 0}})
        .Box({2.2f, 0.45f, 0.45f}, trim, {.at = {0, 5.15f, 0}})
        .Box({3.3f, 0.9f, 0.12f}, kCream, {.at = WithZ(kShopSign, -0.17f)})
        .Box({4.8f, 0.25f, 1.6f}, kWood, {.at = {0, 0.12f, -0.8f}})
        .Rod({2.15f, 0.2f, -1.35f}, {2.15f, 2.7f, -1.35f}, 0.08f, kBark, {.mirror = true})
        .Box({1.2f, 2, 0.1f}, kBark.Darker(0.35f), {.at = {0, 1.25f, -0.15f}})
        .Box({0.54f, 0.9f, 0.08f}, kWood, {.at = {0.29f, 1.25f, -0.22f}, .mirror = true})
        .Box({1, 1.2f, 0.1f}, kCream, {.at = {1.45f, 1.6f, -0.15f}, .mirror = true})
        .Box({0.8f, 1, 0.1f}, {kBlue, kWater}, {.at = {1.45f, 1.6f, -0.19f}, .mirror = true});
    for (int i = -4; i <= 4; ++i) {
        shop.Box({0.54f, 0.1f, 1.7f}, i % 2 == 0 ? trim : kCream,
                 {.at = {0.53f * static_cast<float>(i), 2.95f, -0.8f}, .angles = {-22, 0, 0}});
    }
    return shop;
}

Model Mesa() {
    constexpr Color kLow = Color::Hex(0xF5BC8A), kHigh = Color::Hex(0xF08E6A);
    return Model()
        .Cone(7, 4, 3, kLow, {.at = {0, 1.5f, 0}, .sides = 8, .faceted = true})
        .Cone(3.8f, 3.2f, 6, {kLow, kHigh}, {.at = {0, 5.8f, 0}, .sides = 7, .faceted = true})
        .Cone(1.4f, 0.9f, 6, {kLow, kHigh}, {.at = {4.8f, 3.5f, 0}, .sides = 6, .faceted = true});
}

Model Pebbles() {
    return Model(Shapes::kLow)
        .Ball(0.11f, kSand.Darker(0.12f), {.scale = {1.3f, 0.6f, 1}})
        .Ball(0.06f, kWood, {.at = {0.24f, 0, 0.1f}});
}

Model Tumbleweed() {
    return Model(Shapes::kLow)
        .Torus(0.4f, 0.02f, kBark, {.angles = {70, 0, 0}})
        .Torus(0.34f, 0.02f, kWood, {.angles = {30, 30, 0}})
        .Around(5);
}

}  // namespace DrawShooterGame
