/*
 * Builds the things that line a race course, most of them from parts that are made once and
 * repeated. The hurdle and the gate model one side, mirror it, and only then add the parts that
 * span the middle. One chequered board serves both the finish line and the gate's banner. The
 * podium takes its steps from kPodiumPlaces, so the places where figures stand and the blocks
 * under them agree.
 */
#include "art/props/Racing.h"

namespace Tarvo::Art {
namespace {

/// Upright and one-sided, facing -z.
Model Chequers(Vec2 size, int rows) {
    // Picks the column count that makes cells closest to square, then stretches them to fill the
    // board exactly. A board of 6 by 1.5 with 3 rows gets 12 columns of 0.5.
    const int columns = std::max(RoundToInt(size.x / size.y * rows), 1);
    const Vec2 cell = size / Vec2(columns, rows);
    const MeshData square = Shapes::Quad(cell);
    Model board;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Adding half a cell gives its centre, and taking off half the size centres the board.
            // In that example the first cell is at (-2.75, -0.5).
            board.Add(square, (row + column) % 2 == 0 ? kInk : kWhite,
                      {.at = Vec3((Vec2(column, row) + 0.5f) * cell - size / 2.0f, 0)});
        }
    }
    return board;
}

/// The strokes of 1, 2 and 3, one unit tall.
std::vector<std::vector<Vec3>> Numeral(int number) {
    using Shapes::Curve;
    if (number == 1) return {{{-0.22f, 0.3f, 0}, {0.04f, 0.5f, 0}}, {{0.04f, 0.5f, 0}, {0.04f, -0.5f, 0}}};
    if (number == 2) {
        return {Curve({{-0.28f, 0.3f, 0}, {0, 0.5f, 0}, {0.27f, 0.2f, 0}, {-0.28f, -0.5f, 0}}),
                {{-0.28f, -0.5f, 0}, {0.3f, -0.5f, 0}}};
    }
    // Any number other than 1 or 2 is drawn as a 3.
    return {Curve({{-0.26f, 0.38f, 0}, {0.03f, 0.5f, 0}, {0.25f, 0.26f, 0}, {-0.04f, 0.03f, 0}}),
            Curve({{-0.04f, 0.03f, 0}, {0.29f, -0.2f, 0}, {0.04f, -0.5f, 0}, {-0.28f, -0.37f, 0}})};
}

}  // namespace

Model Flag(Color color) {
    // A flattened cone: a pennant with enough vertices along it to wave.
    std::vector<Vec2> taper{{0, 0}};
    for (int i = 0; i <= 10; ++i) taper.emplace_back(Lerp(0.38f, 0.03f, i / 10.0f), 0.125f * i);
    taper.emplace_back(0, 1.28f);
    // The roll of -90 lays the cone along +x, and the z scale presses it flat. The wave is zero at
    // x = 0, so the pennant stays attached to the pole.
    const Model pennant =
        Model(8)
            .Lathe(taper, {color, color.Lighter(0.15f)}, {.angles = {0, 0, -90}, .scale = {1, 1, 0.08f}})
            .Warp([](Vec3 p) { return p + Vec3(0, 0.04f, 0.1f) * std::sin(p.x * 6); });
    return Model(Shapes::kLow)
        .Dome(0.24f, kStone, {.scale = {1, 0.6f, 1}})
        .Rod(kZero, {0, 2.3f, 0}, 0.045f, kCream)
        .Ball(0.1f, kGold, {.at = {0, 2.35f, 0}})
        .Add(pennant, {.at = {0, 1.85f, 0}});
}

Model TrafficCone() {
    constexpr Color kPlastic = Color::Hex(0xFF7A33);
    // Neighbouring bands share their radius and height where they meet, at 0.32 and 0.52, so the
    // colours change without a step.
    return Model(14)
        .Box({0.62f, 0.08f, 0.62f}, kPlastic.Darker(0.08f), {.at = {0, 0.04f, 0}, .round = 0.035f})
        .Lathe({{0.25f, 0.07f}, {0.19f, 0.32f}}, kPlastic)
        .Lathe({{0.19f, 0.32f}, {0.142f, 0.52f}}, kWhite)
        .Lathe({{0.142f, 0.52f}, {0.08f, 0.77f}, {0.05f, 0.81f}, {0, 0.82f}}, kPlastic);
}

Model Hurdle(float width, Color color) {
    // One band for about every 0.6 of width, and at least one: a width of 3 gets 5.
    const int bands = std::max(RoundToInt(width / 0.6f), 1);
    const float leg = width / 2 - 0.2f;
    Model hurdle = Model(Shapes::kLow)
                       .Rod({leg, 0.05f, 0}, {leg, 0.7f, 0}, 0.06f, kInk)
                       .Rod({leg, 0.06f, -0.25f}, {leg, 0.06f, 0.25f}, 0.06f, kInk)
                       .Mirror()
                       .Box({width, 0.4f, 0.22f}, color, {.at = {0, 0.8f, 0}, .round = 0.08f});
    for (int i = 0; i < bands; ++i) {
        // The band is 0.015 larger than the beam in height and depth, so it wraps around it and
        // shows on every side. For a width of 3 the centres run from -1.12 to 1.12 in steps of
        // 0.56.
        hurdle.Extrude(
            Outlines::Rectangle({0.235f, 0.415f}, 0.085f), 0.22f, kWhite,
            {.at = {(width - 0.2f) * ((i + 0.5f) / bands - 0.5f), 0.8f, 0}, .angles = {0, 90, 0}, .round = 0});
    }
    return hurdle;
}

Model FinishLine(float width, float depth) {
    // The pitch of 90 turns the board's one visible side upward, and the lift of 0.02 keeps it
    // from flickering against the ground.
    return Model().Add(Chequers({width, depth}, 3), {.at = {0, 0.02f, 0}, .angles = {90, 0, 0}});
}

Model FinishGate(float width, float height) {
    constexpr float kBanner = 1.1f;
    constexpr int kStripes = 7;
    // The posts have a radius of 0.25, so this x leaves exactly `width` between them.
    const float x = width / 2 + 0.25f, top = height + kBanner + 0.1f, stripe = top / kStripes;
    Model gate(14);
    for (int i = 0; i < kStripes; ++i) {
        gate.Lathe({{0.25f, stripe * i}, {0.25f, stripe * (i + 1)}}, i % 2 == 0 ? kCoral : kWhite, {.at = {x, 0, 0}});
    }
    // A board shows from one side only, so Around adds a second for the back. At 0.16 they clear
    // the banner's faces, which are at 0.15.
    const Model chequers = Model().Add(Chequers({width - 0.3f, kBanner - 0.3f}, 2), {.at = {0, 0, -0.16f}}).Around(2);
    return gate.Cylinder(0.45f, 0.3f, kCream, {.at = {x, 0.15f, 0}, .round = 0.1f})
        .Ball(0.38f, kGold, {.at = {x, top + 0.2f, 0}})
        .Mirror()
        .Box({width + 0.3f, kBanner, 0.3f}, kYellow, {.at = {0, height + kBanner / 2, 0}})
        .Add(chequers, {.at = {0, height + kBanner / 2, 0}});
}

Model Podium() {
    constexpr std::array kMedals{kGold, Color::Hex(0xDDE3F2), Color::Hex(0xEBA272)};
    Model podium;
    for (int i = 0; i < Count(kPodiumPlaces); ++i) {
        const Vec3 top = kPodiumPlaces[i];
        // Each block reaches from the ground to its place's height, so its centre is at half of
        // that.
        podium.Box({1.42f, top.y, 1.4f}, {kMedals[i].Darker(0.05f), kMedals[i].Lighter(0.15f)},
                   {.at = WithY(top, top.y / 2), .round = 0.12f, .sides = Shapes::kHigh});
        for (const std::vector<Vec3>& stroke : Numeral(i + 1)) {
            // The numeral sits on the front face and grows with the block: 0.54 tall on the
            // highest. Second place uses steel, as white would be lost on its pale block.
            podium.Tube(stroke, {0.12f}, i == 1 ? kSteel : kWhite,
                        {.at = {top.x, top.y / 2, -0.7f}, .scale = Vec3(top.y * 0.45f), .sides = 8});
        }
    }
    return podium;
}

}  // namespace Tarvo::Art
