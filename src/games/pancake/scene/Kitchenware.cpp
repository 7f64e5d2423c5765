/*
 * Models the loose things of the kitchen, each a chain of simple shapes in a few palette colours.
 * The base of each is at y = 0 or a little above it, so Kitchen.cpp can stand them on a counter,
 * shelf or sill by giving that surface's height. Layers that would share a surface are set a few
 * hundredths apart or sunk into each other, which keeps them from flickering.
 */
#include "games/pancake/scene/Kitchenware.h"

#include "art/Palette.h"

namespace PancakeGame {

using namespace Art;

Model Toaster() {
    Model toaster(Shapes::kHigh);
    toaster.Box({1.6f, 1.05f, 1}, kCoral, {.at = {0, 0.62f, 0}, .round = 0.28f})
        .Box({1.55f, 0.14f, 0.95f}, kCream, {.at = {0, 0.07f, 0}})
        .Cylinder(0.15f, 0.12f, kCream, {.at = {0, 0.5f, -0.52f}, .angles = {90, 0, 0}})
        .Box({0.25f, 0.1f, 0.3f}, kInk, {.at = {0.88f, 0.8f, 0}});
    // The body's top is at 1.145, so the dark slots at 1.13, 0.06 thick, stand out by 0.015. The
    // slices reach up to 1.55 and are buried below the slots.
    for (const float z : {-0.17f, 0.17f}) {
        toaster.Box({1.1f, 0.06f, 0.2f}, kInk, {.at = {0, 1.13f, z}})
            .Box({0.95f, 0.7f, 0.12f}, Color::Hex(0xEFB568), {.at = {0, 1.2f, z}, .round = 0.06f});
    }
    return toaster;
}

// The label's radius is 0.01 more than the glass, and it spans 0.255 to 0.705, within the straight
// part of the profile from 0.08 to 0.85.
Model SyrupBottle() {
    return Model()
        .Lathe({{0, 0},
                {0.33f, 0},
                {0.38f, 0.08f},
                {0.38f, 0.85f},
                {0.3f, 1.05f},
                {0.14f, 1.25f},
                {0.13f, 1.55f},
                {0, 1.55f}},
               {Color::Hex(0xC9621A), Color::Hex(0xF0993A)})
        .Cylinder(0.39f, 0.45f, kCream, {.at = {0, 0.48f, 0}, .round = 0})
        .Extrude(Outlines::Star(0.16f, 0.08f), 0.05f, kRed, {.at = {0, 0.47f, -0.38f}})
        .Cylinder(0.17f, 0.2f, kRed, {.at = {0, 1.6f, 0}});
}

Model Jar(Color jam) {
    return Model()
        .Cylinder(0.32f, 0.7f, jam, {.at = {0, 0.35f, 0}, .round = 0.1f})
        .Cylinder(0.325f, 0.26f, kCream, {.at = {0, 0.33f, 0}, .round = 0})
        .Cylinder(0.3f, 0.14f, kWhite, {.at = {0, 0.75f, 0}});
}

// The profile climbs the outside, crosses the rim and comes down inside to 0.4. The drink's disc
// is slightly wider than the inner wall, 0.235 against 0.23, so no gap shows round it.
Model Mug(Color glaze) {
    return Model()
        .Lathe({{0, 0}, {0.22f, 0}, {0.28f, 0.07f}, {0.28f, 0.55f}, {0.23f, 0.55f}, {0.23f, 0.4f}, {0, 0.4f}}, glaze)
        .Add(Shapes::Disc(0.235f, 16), Color::Hex(0x8A5636), {.at = {0, 0.46f, 0}})
        .Torus(0.14f, 0.045f, glaze, {.at = {0.33f, 0.3f, 0}, .angles = {90, 0, 0}, .sides = 12});
}

Model FruitBowl() {
    return Model()
        .Lathe({{0, 0}, {0.4f, 0}, {0.75f, 0.25f}, {0.9f, 0.55f}, {0.82f, 0.55f}, {0.6f, 0.3f}, {0, 0.2f}}, kWhite)
        .Ball(0.32f, kRed, {.at = {-0.35f, 0.58f, -0.15f}})
        .Ball(0.32f, kOrange, {.at = {0.33f, 0.58f, -0.18f}})
        .Ball(0.32f, kLeaf, {.at = {0, 0.62f, 0.35f}})
        .Tube(Shapes::Curve({{-0.5f, 1.1f, 0}, {0, 0.95f, 0}, {0.5f, 1.12f, 0}}), {0.05f, 0.14f, 0.14f, 0.05f},
              kYellow);
}

// The pancake's underside is at 0.06, a little below the pan's inner floor at 0.07.
Model FryingPan() {
    return Model(Shapes::kHigh)
        .Lathe({{0, 0}, {0.8f, 0}, {0.98f, 0.28f}, {0.91f, 0.28f}, {0.76f, 0.07f}, {0, 0.07f}}, Color::Hex(0x555B78))
        .Cylinder(0.62f, 0.12f, Color::Hex(0xF7B955), {.at = {0, 0.12f, 0}})
        .Box({0.24f, 0.1f, 0.24f}, Color::Hex(0xFFF09A), {.at = {0, 0.22f, 0}})
        .Rod({0, 0.24f, -0.95f}, {0, 0.36f, -2}, 0.09f, kBark);
}

// Around stands between the leaf and the pot, so that the leaf is repeated and the pot is not.
Model PottedHerb() {
    return Model(Shapes::kLow)
        .Ball(0.2f, kLeaf, {.at = {0.14f, 0.66f, 0}, .angles = {0, 0, -30}, .scale = {0.6f, 1.4f, 0.8f}})
        .Around(5)
        .Cone(0.18f, 0.27f, 0.42f, kOrange, {.at = {0, 0.21f, 0}, .sides = 14});
}

}  // namespace PancakeGame
