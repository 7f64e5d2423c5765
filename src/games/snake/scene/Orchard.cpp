/*
 * Builds the surroundings of a crawler's scene, and the models of the apple and the saw.
 * AddOrchard sets sky, fog and light, ties the sun to the camera and spreads floating props over a
 * shell round the origin. It replaces the whole Environment, so a caller that wants other settings
 * must make them afterwards.
 */
#include "games/snake/scene/Orchard.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/core/Random.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace SnakeGame {
namespace {

using namespace Art;

/// Lights whichever face is in view, the underside too.
class SunOverShoulder final : public Component {
public:
    // The direction is fixed in the camera's own axes, to the left, down and forward, so the light
    // comes from behind its right shoulder however it turns.
    void OnLateFrame() override { Environment::Current().sunDirection = Owner().Rotation() * Vec3(-0.4f, -0.5f, 0.8f); }
};

Model SmallTree(Color leaves) {
    return Model(Shapes::kLow)
        .Cone(0.2f, 0.13f, 1, kBark, {.at = {0, 0.4f, 0}, .round = 0})
        .Ball(0.62f, {leaves, leaves.Lighter(0.2f)}, {.at = {0, 1.4f, 0}, .sides = 12})
        .Add(Model(Shapes::kLow).Ball(0.42f, leaves.Darker(0.06f), {.at = {0.42f, 1.05f, 0}}).Around(3));
}

Model Planet(Color ground, Color leaves) {
    const Model tree = SmallTree(leaves);
    // The box reaches 1 unit from its middle, so the rock and both trees stand on its faces. Those
    // on the sides are turned by 90 degrees to point outwards.
    return Model()
        .Box(Vec3(2), ground, {.round = 0.3f})
        .Add(Rock(), {.at = {0.95f, 0, 0}, .angles = {0, 0, -90}, .scale = Vec3(0.7f)})
        .Add(tree, {.at = {0.1f, 1, 0}, .scale = Vec3(1.2f)})
        .Add(tree, {.at = {-1, -0.2f, 0.1f}, .angles = {0, 0, 90}, .scale = Vec3(0.65f)});
}

/// Round, as it is seen from every side.
Model Puff() {
    return Model(12)
        .Ball(1.2f, kWhite)
        .Ball(0.9f, kWhite, {.at = {1.25f, -0.15f, 0.2f}})
        .Ball(0.8f, kWhite, {.at = {-1.15f, -0.25f, 0.3f}})
        .Ball(0.75f, kWhite, {.at = {0.2f, -0.2f, -1.1f}})
        .Ball(0.6f, kWhite, {.at = {2.05f, -0.3f, 0.1f}});
}

/// The points of a spiral that covers a sphere evenly.
Vec3 SpreadOverSphere(int index, int count) {
    constexpr float kGoldenAngle = 137.508f;
    // Equal steps in height cut a sphere into bands of equal area. With 110 points, y runs from
    // about 0.991 to -0.991; it never reaches a pole, and the root below stays real.
    const float y = 1 - (2 * static_cast<float>(index) + 1) / static_cast<float>(count);
    return AngleAxis(kGoldenAngle * static_cast<float>(index), kUp) * Vec3(std::sqrt(1 - y * y), y, 0);
}

Gradient Sky(std::uint32_t low, std::uint32_t middle, std::uint32_t high) {
    return {{Color::Hex(low), Color::Hex(middle), Color::Hex(high)}};
}

}  // namespace

Model AppleModel() {
    // Pairs of radius and height, from the bottom up. Both ends have radius 0, which closes the
    // surface, and lie further in than their neighbours, which makes the dimples. The widest
    // radius, 0.4, gives 0.8 across.
    const std::vector<Vec2> profile{{0, -0.3f},     {0.13f, -0.35f}, {0.27f, -0.26f}, {0.37f, -0.08f}, {0.4f, 0.08f},
                                    {0.35f, 0.24f}, {0.23f, 0.33f},  {0.1f, 0.32f},   {0, 0.25f}};
    return Model()
        .Lathe(profile, {kRed, kCoral}, {.sides = 24})
        .Rod({0, 0.25f, 0}, {-0.05f, 0.5f, 0}, 0.035f, kBark.Darker(0.3f))
        .Ball(0.17f, kLeaf.Darker(0.15f),
              {.at = {0.16f, 0.44f, 0}, .angles = {-25, 0, 25}, .scale = {1.1f, 0.3f, 0.6f}});
}

Model SawMount() {
    return Model()
        .Box({0.94f, 0.12f, 0.94f}, kRed, {.at = {0, 0.04f, 0}, .round = 0.05f})
        .Cylinder(0.1f, 0.3f, kInk, {.at = {0, 0.15f, 0}, .sides = Shapes::kLow});
}

Model SawBlade() {
    // The star is turned by 90 degrees to lie flat, so that its axis is y, about which AddTrap
    // spins it.
    return Model()
        .Extrude(Outlines::Star(0.58f, 0.36f, 9), 0.07f, kInk.Lighter(0.08f), {.angles = {90, 0, 0}, .round = 0})
        .Cylinder(0.27f, 0.11f, kStone.Lighter(0.5f))
        .Dome(0.12f, kRed, {.at = {0, 0.05f, 0}});
}

std::vector<Gradient> Skies() {
    // The order matters: AddOrchard takes the first, and BuildMagneticScene the last.
    return {Sky(0xDDF6FF, 0x93D2FF, 0x58A6FF), Sky(0xFFCF9E, 0xF3D3E6, 0x7FA4FF), Sky(0xFFC6E3, 0xC5A0F5, 0x8572FF)};
}

Object& AddOrchard(Object& camera) {
    const Vec3 ambient{0.52f, 0.53f, 0.64f};
    Environment::Current() = {.sky = Skies().front(),
                              .fogStart = 35,
                              .fogEnd = 125,
                              .ambientBelow = ambient,
                              .ambientAbove = ambient,
                              .shadowDistance = 32};
    camera.Add<SunOverShoulder>();

    // Planets and clouds must alternate, because the look below goes by whether i is even: i = 6
    // takes mesh 2, the sand planet, and the planets' material.
    static const std::array meshes{Planet(kGrass, kLeaf.Darker(0.1f)).Build(), Puff().Build(),
                                   Planet(kSand, kPink).Build(), Puff().Build()};
    constexpr int kProps = 110;
    Object& orchard = Scene::Add("Orchard");
    Generator chance;
    for (int i = 0; i < kProps; ++i) {
        // The spread gives directions of length 1, so each prop stands 38 to 52 units from the
        // origin.
        const Vec3 at = SpreadOverSphere(i, kProps) * chance.Float(38, 52);
        const Material look = i % 2 == 0 ? Material{.glow = 0.15f, .castsShadow = false} : kCloudLook;
        Place(orchard, meshes[i % Count(meshes)], at, 0, chance.Float(1.3f, 1.8f), look)
            .SetLocalRotation(chance.Rotation())
            .Add<Idle>(IdleMotion{.drift = chance.InSphere(), .spin = {0, 6, 0}, .seconds = 11});
    }
    return orchard;
}

}  // namespace SnakeGame
