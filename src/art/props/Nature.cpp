/*
 * Grows plants, stones and clouds out of balls, tubes, cones and turned profiles, returning a new
 * Model on each call. Small private builders make the repeated parts, such as a flower, a frond or
 * a stone, and the public ones place and combine them. Around repeats what the model holds so far,
 * so the order of the calls decides which parts are copied and which appear once. Where parts wind
 * around a stem they turn by 137.5 degrees each, the golden angle, which keeps neighbours from
 * lining up.
 */
#include "art/props/Nature.h"

#include "art/Palette.h"
#include "engine/core/Random.h"

namespace Tarvo::Art {
namespace {

using Shapes::kLow;

/// Cool and deep below, sunny above.
Coat Foliage(Color color) {
    return {color * Color{0.82f, 0.86f, 0.92f}, Lerp(color, Color::Hex(0xFFFFC8), 0.2f)};
}

Model Flower(Color petals, float height) {
    // The petal is repeated before the centre is added, so the centre appears once. Yellow petals
    // get an orange centre, which would otherwise vanish among them.
    const Model head = Model(6)
                           .Ball(0.075f, petals, {.at = {0, 0, 0.1f}, .scale = {0.9f, 0.45f, 1.1f}})
                           .Around(5)
                           .Ball(0.06f, petals == kYellow ? kOrange : kYellow, {.at = {0, 0.02f, 0}});
    return Model(6)
        .Rod(kZero, {0, height, 0}, 0.018f, kLeaf)
        .Ball(0.1f, kLeaf, {.at = {0.08f, 0.12f, 0}, .angles = {0, 0, 40}, .scale = {1, 0.25f, 0.5f}})
        .Add(head, {.at = {0, height, 0}, .angles = {-25, 0, 0}});
}

// Lies along +z from the origin, arching up and then down, with its sides bent down by the x term.
// With a droop of 0.62 it peaks near z = 0.56 at about 0.2, and a length of 1.7 brings the tip
// down to about -0.6.
Model Frond(float length, float droop, Color color) {
    return Model(8)
        .Ball(0.5f, color,
              {.at = {0, 0, length / 2}, .angles = {90, 0, 0}, .scale = {0.62f, length, 0.1f}, .sides = kLow})
        .Warp([=](Vec3 p) { return WithY(p, p.y + 0.7f * p.z - droop * p.z * p.z - 1.2f * p.x * p.x); });
}

Model Stone(std::uint64_t seed) {
    // A ball with slices taken off it.
    constexpr int kCuts = 14;
    // A generator of its own makes the same seed give the same stone. The order of the draws
    // matters too: swapping the normal and the depth would reshape every stone.
    Generator chance(seed);
    MeshData ball = Shapes::Sphere(0.7f, 9);
    for (int i = 0; i < kCuts; ++i) {
        const Vec3 normal = chance.OnSphere();
        // The ball's radius is 0.7, so a cut goes between 0.1 and 0.22 deep.
        const Plane cut{normal, normal * chance.Float(0.48f, 0.6f)};
        // Vertices beyond the plane are pushed back onto it and the others stay put. None are
        // removed, so the triangles remain valid.
        for (Vertex& vertex : ball.vertices)
            vertex.position -= normal * std::max(cut.SignedDistance(vertex.position), 0.0f);
    }
    // The centre is only 0.22 up, so the underside sinks into the ground and the stone does not
    // seem to balance on a point.
    return Model().Add(ball, {kStone.Darker(0.15f), kStone.Lighter(0.25f)},
                       {.at = {0, 0.22f, 0}, .scale = {1.1f, 0.85f, 0.95f}, .faceted = true});
}

/// Balls along x, given as (x, y, radius), pressed flat below.
Model Puffs(const std::vector<Vec3>& puffs) {
    Model cloud;
    for (const Vec3& puff : puffs) cloud.Ball(puff.z, kWhite, {.at = {puff.x, puff.y, 0}});
    // Heights above the middle keep nearly their full size while those below shrink towards half:
    // 0.9 becomes about 0.71 and -0.9 about -0.64. The paint runs after this, so its shading
    // follows the flattened shape and reaches white at a height of 0.4.
    return cloud.Warp([](Vec3 p) { return WithY(p, 0.75f * p.y + 0.25f * std::hypot(p.y, 0.3f) - 0.2f); })
        .Paint([](const Vertex& vertex) { return Lerp(Color::Hex(0xE6E9FA), kWhite, vertex.position.y + 0.6f); });
}

}  // namespace

Model Tree() {
    return TreeInColor(kLeaf);
}

Model BlossomTree() {
    return TreeInColor(kPink.Lighter(0.1f));
}

Model TreeInColor(Color leaves) {
    // The trunk ends at 1.7, inside the main ball, which spans 1.4 to 3.5. The smaller balls break
    // up its outline.
    return Model(12)
        .Lathe({{0.34f, 0}, {0.23f, 0.2f}, {0.18f, 0.7f}, {0.17f, 1.7f}}, {kBark.Lighter(0.1f), kBark.Darker(0.1f)},
               {.sides = 8})
        .Ball(1.05f, Foliage(leaves), {.at = {0, 2.45f, 0}, .sides = 16})
        .Ball(0.68f, Foliage(leaves.Darker(0.04f)), {.at = {-0.72f, 1.9f, -0.2f}})
        .Ball(0.62f, Foliage(leaves.Lighter(0.06f)), {.at = {0.7f, 1.95f, -0.35f}})
        .Ball(0.66f, Foliage(leaves), {.at = {0.15f, 1.9f, 0.72f}});
}

Model Pine() {
    constexpr Color kNeedles = Color::Hex(0x38C486);
    Model pine = Model(12).Cone(0.26f, 0.18f, 0.9f, kBark, {.at = {0, 0.45f, 0}, .round = 0, .sides = 8});
    for (int tier = 0; tier < 3; ++tier) {
        // Higher tiers are narrower and shorter. Each starts inside the one below: the first spans
        // 0.7 to 2.25 and the second begins at 1.55. The last ends at about 3.7.
        const float r = 1.2f - 0.27f * tier, h = 1.55f - 0.12f * tier;
        pine.Lathe({{0, 0},
                    {r - 0.12f, 0},
                    {r - 0.02f, 0.05f},
                    {r, 0.16f},
                    {r * 0.48f, h * 0.53f},
                    {0.09f, h - 0.05f},
                    {0, h}},
                   Foliage(kNeedles.Lighter(0.07f * tier)), {.at = {0, 0.7f + 0.85f * tier, 0}});
    }
    return pine;
}

Model Palm() {
    constexpr Vec3 kCrown{0.55f, 3.1f, 0};
    const std::vector<Vec3> spine = Shapes::Curve({kZero, {0.1f, 1.6f, 0}, kCrown}, 3);
    Model palm(8);
    for (int i = 0; i + 1 < Count(spine); ++i) {
        const Vec3 rise = spine[i + 1] - spine[i];
        // Each segment flares upward and the next begins narrower, which gives the trunk its
        // rings: the first goes from 0.1875 to 0.25, and the second starts at about 0.176.
        const float radius = 0.25f - 0.015f * i;
        // The cone is centred between two points of the spine and turned to follow them. The extra
        // 0.06 makes segments overlap, closing gaps at the bends.
        palm.Cone(radius * 0.75f, radius, Length(rise) + 0.06f, {kBark, kWood},
                  {.at = spine[i] + rise / 2.0f, .angles = ToEuler(RotationBetween(kUp, rise)), .round = 0});
    }
    // The three short fronds go into a model of their own so that they are tilted before Around
    // copies them. The yaw of 30 sets them between the six long ones, which are 60 degrees apart.
    return palm.Add(Frond(1.7f, 0.62f, kLeaf).Around(6), {.at = kCrown})
        .Add(Model().Add(Frond(1.15f, 0.6f, kGrass), {.angles = {-22, 30, 0}}).Around(3), {.at = kCrown})
        .Add(Model(8).Ball(0.16f, kBark.Darker(0.2f), {.at = {0, -0.15f, -0.22f}}).Around(3), {.at = kCrown});
}

Model Cactus() {
    const Coat skin = Foliage(Color::Hex(0x5FD688));
    Model cactus =
        Model(14)
            .Tube({{0, 0.1f, 0}, {0, 1.9f, 0}}, {0.3f, 0.33f}, skin, {.sides = 14})
            .Tube(Shapes::Curve({{0.1f, 0.85f, 0}, {0.55f, 0.9f, 0}, {0.72f, 1.2f, 0}, {0.72f, 1.6f, 0}}, 2), {0.19f},
                  skin)
            .Tube(Shapes::Curve({{-0.1f, 0.6f, 0}, {-0.52f, 0.65f, 0}, {-0.68f, 0.9f, 0}, {-0.68f, 1.2f, 0}}, 2),
                  {0.18f}, skin);
    for (int i = 0; i < 16; ++i) {
        // The pitch of 90 lays the spike flat, pointing outward, and the yaw winds it around the
        // stem.
        const Vec3 angles{90, 137.5f * i, 0};
        // Spikes climb from 0.4 to 1.9. Each runs from 0.29 to 0.43 off the axis, so its root is
        // buried in the skin.
        cactus.Cone(
            0.03f, 0, 0.14f, kCream,
            {.at = Euler(angles) * kUp * 0.36f + kUp * (0.4f + 0.1f * i), .angles = angles, .round = 0, .sides = 3});
    }
    const Model bloom =
        Model(6).Ball(0.09f, kCoral, {.at = {0, 0, 0.09f}}).Around(5).Ball(0.07f, kYellow, {.at = {0, 0.06f, 0}});
    return cactus.Add(bloom, {.at = {0.06f, 2.24f, -0.06f}, .angles = {-15, 0, -12}});
}

Model Bush() {
    Model bush = Model(12)
                     .Ball(0.55f, Foliage(kLeaf), {.at = {0, 0.38f, 0}})
                     .Ball(0.4f, Foliage(kLeaf.Lighter(0.1f)), {.at = {0.52f, 0.24f, -0.08f}})
                     .Ball(0.36f, Foliage(kLeaf.Darker(0.05f)), {.at = {-0.52f, 0.2f, -0.05f}});
    for (int i = 0; i < 6; ++i) {
        // The berries climb from 12 to 57 degrees above the middle of the main ball, starting on
        // the -z side. At 0.54 from its centre they are about half sunk into its radius of 0.55.
        bush.Ball(
            0.06f, kCoral,
            {.at = Vec3(0, 0.38f, 0) + Euler(-12.0f - 9 * i, 137.5f * i + 180, 0) * kForward * 0.54f, .sides = 6});
    }
    return bush;
}

Model Flowers() {
    return Model()
        .Add(Flower(kCoral, 0.55f), {.at = {0, 0, 0.1f}})
        .Add(Flower(kWhite, 0.4f), {.at = {-0.22f, 0, -0.08f}, .angles = {0, 20, 14}})
        .Add(Flower(kYellow, 0.33f), {.at = {0.2f, 0, -0.12f}, .angles = {0, -25, -14}});
}

Model GrassTuft() {
    Model tuft;
    for (int i = 0; i < 6; ++i) {
        // Later blades lean further out and are shorter, from 0.48 tall down to 0.255, so the tuft
        // is highest in the middle.
        const float lean = 0.06f + 0.045f * i, height = 0.48f - 0.045f * i;
        tuft.Tube({{0, 0, lean * 0.3f}, {0, height * 0.55f, lean * 0.5f}, {0, height, lean * 1.2f}},
                  {0.045f, 0.04f, 0.008f}, {kLeaf, kGrass}, {.angles = {0, 137.5f * i, 0}, .sides = 4});
    }
    return tuft;
}

Model Rock() {
    return Stone(3);
}

Model Rocks() {
    return Model()
        .Add(Stone(5), {.scale = Vec3(1.3f)})
        .Add(Stone(8), {.at = {0.85f, 0, -0.35f}, .scale = Vec3(0.6f)})
        .Add(Stone(13), {.at = {-0.7f, 0, -0.6f}, .scale = Vec3(0.38f)});
}

Model Cloud() {
    return Puffs({{0, 0.15f, 0.9f}, {-0.95f, -0.1f, 0.58f}, {0.92f, -0.05f, 0.64f}});
}

Model LongCloud() {
    return Puffs({{-0.5f, 0.2f, 0.95f}, {0.7f, 0.05f, 0.78f}, {-1.55f, -0.1f, 0.6f}, {1.6f, -0.15f, 0.52f}});
}

}  // namespace Tarvo::Art
