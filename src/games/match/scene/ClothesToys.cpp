/*
 * Builds clothes out of rounded outlines and simple solids. Trimmings such as belt, cuffs and
 * laces are made a little deeper than the cloth, so that they stand out at front and back without
 * sharing a surface with it.
 */
#include "art/Palette.h"
#include "games/match/scene/Toys.h"

namespace MatchGame::Toys {

using namespace Art;

Model Hat() {
    // The crown widens upwards from 0.3 to 0.36, and the band follows that taper some 0.02 outside
    // it.
    const Model hat = Model(Shapes::kHigh)
                          .Cylinder(0.55f, 0.11f, kViolet, {.at = {0, -0.36f, 0}})
                          .Cone(0.3f, 0.36f, 0.76f, kViolet, {.at = {0, 0.05f, 0}, .round = 0.05f})
                          .Cone(0.32f, 0.335f, 0.18f, kYellow, {.at = {0, -0.21f, 0}, .round = 0});
    return Model().Add(hat, {.scale = {1, 1, 0.6f}});
}

Model Pants() {
    const Outline legs{{-0.3f, 0.5f}, {0.3f, 0.5f},    {0.42f, -0.52f}, {0.1f, -0.52f},
                       {0, 0.06f},    {-0.1f, -0.52f}, {-0.42f, -0.52f}};
    // Cloth, belt and buckle are 0.24, 0.28 and 0.31 deep, so each wraps the one before.
    return Model()
        .Extrude(Outlines::Rounded(legs, 0.04f, 2), 0.24f, kBlue)
        .Box({0.66f, 0.11f, 0.28f}, kBark, {.at = {0, 0.43f, 0}})
        .Box({0.14f, 0.13f, 0.31f}, kGold, {.at = {0, 0.43f, 0}})
        .Box({0.36f, 0.11f, 0.28f}, kBlue.Lighter(0.5f), {.at = {0.26f, -0.48f, 0}, .mirror = true});
}

Model Shirt() {
    const Outline cut{{-0.29f, -0.46f}, {0.29f, -0.46f}, {0.29f, 0.1f}, {0.44f, 0},      {0.6f, 0.23f},
                      {0.28f, 0.46f},   {0.13f, 0.46f},  {0, 0.32f},    {-0.13f, 0.46f}, {-0.28f, 0.46f},
                      {-0.6f, 0.23f},   {-0.44f, 0},     {-0.29f, 0.1f}};
    // The star is centred on the front face, at z = -0.12, so half of its depth shows.
    return Model()
        .Extrude(Outlines::Rounded(cut, 0.05f, 2), 0.24f, kMint)
        .Extrude(Outlines::Star(0.17f, 0.08f), 0.05f, kWhite, {.at = {0, -0.03f, -0.12f}});
}

Model Sneaker() {
    const Outline upper{{-0.52f, -0.2f}, {0.56f, -0.2f}, {0.54f, 0.02f}, {0.2f, 0.1f},
                        {-0.04f, 0.36f}, {-0.24f, 0.2f}, {-0.52f, 0.32f}};
    Model sneaker;
    sneaker.Extrude(Outlines::Rounded(upper, 0.1f), 0.34f, kCoral)
        .Box({1.14f, 0.16f, 0.4f}, kWhite, {.at = {0.02f, -0.23f, 0}, .round = 0.07f})
        .Cylinder(0.08f, 0.37f, kWhite, {.at = {-0.3f, 0.03f, 0}, .angles = kFacing});
    // The laces step down the instep: as x grows by 0.09, y falls by as much, and the tilt of 45
    // degrees sets them square across that slope.
    for (const float x : {0.0f, 0.09f, 0.18f}) {
        sneaker.Box({0.045f, 0.16f, 0.37f}, kWhite, {.at = {x, 0.23f - x, 0}, .angles = {0, 0, -45}, .round = 0});
    }
    return sneaker;
}

Model Boot() {
    const Outline upper{{-0.4f, -0.4f}, {0.46f, -0.4f}, {0.46f, -0.1f}, {0.06f, 0}, {0.08f, 0.46f}, {-0.42f, 0.46f}};
    // The heel overlaps the sole by 0.03 and reaches down to -0.55, the boot's lowest point.
    return Model()
        .Extrude(Outlines::Rounded(upper, 0.14f), 0.34f, kYellow)
        .Box({0.58f, 0.14f, 0.4f}, kOrange, {.at = {-0.17f, 0.44f, 0}})
        .Box({0.9f, 0.1f, 0.38f}, kBark, {.at = {0.03f, -0.41f, 0}})
        .Box({0.28f, 0.12f, 0.38f}, kBark, {.at = {-0.28f, -0.49f, 0}});
}

}  // namespace MatchGame::Toys
