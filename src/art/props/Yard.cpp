/*
 * Builds wooden yard things from planks and turned profiles. The crate makes one side and repeats
 * it before adding its single parts, the barrel paints staves onto one turned shape, and the fence
 * spaces its pickets to fit the length.
 */
#include "art/props/Yard.h"

namespace Tarvo::Art {

Model Crate() {
    constexpr Color kFrame = Color::Hex(0xEDBB80);
    // Everything up to Around(4) belongs to the side facing -z and is copied to all four. The
    // corner post is part of it, so each corner gets just one.
    Model sides;
    for (const float y : {0.26f, 0.5f, 0.74f}) {
        sides.Box({0.8f, 0.22f, 0.04f}, kWood.Darker(0.06f), {.at = {0, y, -0.43f}, .round = 0});
    }
    sides.Box({1.05f, 0.14f, 0.06f}, kFrame, {.at = {0, 0.5f, -0.46f}, .angles = {0, 0, 45}, .round = 0})
        .Box({0.15f, 0.8f, 0.15f}, kFrame, {.at = {0.415f, 0.5f, -0.415f}, .round = 0})
        .Around(4);
    for (const float z : {-0.26f, 0.0f, 0.26f})
        sides.Box({0.76f, 0.02f, 0.235f}, kWood, {.at = {0, 0.995f, z}, .round = 0});
    // The dark core shows through the gaps of 0.02 between the side planks.
    return sides.Box({0.86f, 0.9f, 0.86f}, kBark, {.at = {0, 0.5f, 0}, .round = 0})
        .Box({1, 0.15f, 1}, kFrame, {.at = {0, 0.075f, 0}, .round = 0.04f})
        .Box({1, 0.15f, 1}, kFrame, {.at = {0, 0.915f, 0}, .round = 0.04f});
}

Model Barrel() {
    return BarrelInColor(kWood, kSteel.Darker(0.2f));
}

Model BarrelInColor(Color staves, Color hoops) {
    constexpr int kStaves = 14;
    // The profile goes over the rim at 1.1 and back down to 1.04, which leaves the lid sunk inside
    // it. Faceting gives each stave a single normal, which the paint relies on to shade it evenly.
    Model barrel = Model(kStaves).Lathe({{0, 0},
                                         {0.35f, 0},
                                         {0.42f, 0.25f},
                                         {0.45f, 0.55f},
                                         {0.42f, 0.85f},
                                         {0.36f, 1.1f},
                                         {0.3f, 1.1f},
                                         {0.3f, 1.04f},
                                         {0, 1.04f}},
                                        kWhite, {.faceted = true});
    barrel.Paint([staves](const Vertex& vertex) {
        // Both the rim and the lid face up, and only the rim lies above 1.05, so it gets the
        // lighter shade.
        if (vertex.normal.y > 0.9f) return staves.Lighter(vertex.position.y > 1.05f ? 0.2f : 0);
        // The angle gives indices that can be negative, and WrapIndex brings them to 0 or 1. The
        // number of staves must stay even, or two of the same shade would meet at the seam.
        const int stave = FloorToInt(std::atan2(vertex.normal.x, vertex.normal.z) / (2 * kPi) * kStaves);
        return staves.Darker(0.1f * WrapIndex(stave, 2));
    });
    const std::vector<Vec2> hoop{{0.38f, -0.05f}, {0.43f, -0.05f}, {0.45f, 0.05f}, {0.4f, 0.05f}};
    // The hoop widens upward to follow the lower half of the barrel. The upper one is flipped
    // because the barrel narrows there.
    return barrel.Lathe(hoop, hoops, {.at = {0, 0.25f, 0}})
        .Lathe(hoop, hoops, {.at = {0, 0.85f, 0}, .scale = {1, -1, 1}});
}

Model Fence(float length, Color color) {
    const Outline picket{{-0.11f, 0}, {0.11f, 0},      {0.11f, 0.84f}, {0.08f, 0.93f},
                         {0, 1},      {-0.08f, 0.93f}, {-0.11f, 0.84f}};
    // A length of 2 gets 5 pickets, 0.4 apart, from -0.8 to 0.8. Half a spacing is left at either
    // end, so fences laid end to end carry on evenly.
    const int count = std::max(RoundToInt(length / 0.4f), 1);
    Model fence;
    for (int i = 0; i < count; ++i) {
        fence.Extrude(picket, 0.07f, {color.Darker(0.08f), color},
                      {.at = {length * ((i + 0.5f) / count - 0.5f), 0, 0}, .round = 0});
    }
    for (const float y : {0.28f, 0.66f})
        fence.Box({length, 0.11f, 0.06f}, color.Darker(0.1f), {.at = {0, y, 0.06f}, .round = 0});
    return fence;
}

}  // namespace Tarvo::Art
