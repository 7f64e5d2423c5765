/*
 * Makes the collectable shapes in two ways: the coin's rim and the gem are profiles turned around
 * an axis, while the star and the heart are flat outlines given depth. A new Model is returned on
 * each call.
 */
#include "art/props/Pickups.h"

#include "art/Palette.h"

namespace Tarvo::Art {

Model Coin() {
    // Turns the axis of the rim and the disc from y to z so that the coin faces along z. The star
    // is extruded along z already and needs no turn. It stands 0.085 out from the middle, above
    // the disc's 0.05 but below the rim's 0.09.
    constexpr Piece kUpright{.angles = {90, 0, 0}, .sides = 18};
    return Model()
        .Lathe({{0.35f, -0.05f},
                {0.39f, -0.09f},
                {0.46f, -0.09f},
                {0.5f, -0.045f},
                {0.5f, 0.045f},
                {0.46f, 0.09f},
                {0.39f, 0.09f},
                {0.35f, 0.05f}},
               {kGold, Color::Hex(0xFFE45A)}, kUpright)
        .Add(Shapes::Cylinder(0.37f, 0.1f, 0, 12), Color::Hex(0xFFB01C), kUpright)
        .Extrude(Outlines::Star(0.29f, 0.15f), 0.17f, {Color::Hex(0xFFDD40), Color::Hex(0xFFF38A)}, {.round = 0});
}

Model Gem() {
    return GemInColor(Color::Hex(0x45D5FF));
}

Model GemInColor(Color color) {
    return Model()
        .Lathe({{0, -0.45f}, {0.5f, 0.1f}, {0.5f, 0.15f}, {0.3f, 0.38f}, {0, 0.38f}}, kWhite,
               {.sides = 8, .faceted = true})
        .Paint([color](const Vertex& vertex) {
            // Facets that differ in shade glitter as the gem turns.
            const float glint =
                0.15f * std::sin(3 * std::atan2(vertex.normal.x, vertex.normal.z) + 4 * vertex.normal.y);
            // The glint moves the base of 0.18 between 0.03 and 0.33. Height adds up to 0.19 at
            // the flat top and nothing below the middle.
            return color.Lighter(0.18f + glint + 0.5f * std::max(vertex.position.y, 0.0f));
        });
}

Model Star() {
    return Model().Extrude(Outlines::Rounded(Outlines::Star(0.58f, 0.3f), 0.13f), 0.2f,
                           {Color::Hex(0xFFBA24), Color::Hex(0xFFE95C)}, {.round = 0.05f});
}

Model Heart() {
    return Model().Extrude(Outlines::Heart(1), 0.32f, {kRed, kCoral.Lighter(0.1f)}, {.round = 0.14f});
}

}  // namespace Tarvo::Art
