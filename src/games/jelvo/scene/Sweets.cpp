/*
 * Builds the giant sweets of the landscape from simple solids, with sizes and colours from the
 * caller. The functions are independent and return a new model each. Where a shape is more than
 * stacked solids, it is bent after it is made: the stick by a shear, the pudding's cream by moving
 * its vertices.
 */
#include "games/jelvo/scene/Sweets.h"

#include "art/Palette.h"

namespace JelvoGame {

using namespace Art;

Model StripedStick(float radius, float height, Color stripe) {
    const float band = 1.3f * radius;
    Model stick;
    for (int i = 0; i < CeilToInt(height / band); ++i) {
        // Starts one band below the floor, because the shear lifts one side by 0.6 of the radius
        // and would otherwise leave a gap there. With radius 0.5 and height 5 a band is 0.65, and
        // eight of them run from -0.65 to 4.55.
        const float y = band * static_cast<float>(i - 1);
        stick.Lathe({{radius, y}, {radius, y + band}}, i % 2 == 0 ? stripe : kWhite);
    }
    return stick.Warp([](Vec3 point) { return point + kUp * (0.6f * point.x); });
}

Model Lollipop(Color swirl) {
    constexpr Vec3 kCenter{0, 2.7f, 0};
    std::vector<Vec3> spiral;
    for (int i = 0; i <= 44; ++i) {
        const auto step = static_cast<float>(i);
        // Makes 880 degrees, almost two and a half turns, out to 0.79, inside the disc's 0.92. The
        // tube reaches z = -0.19 and the disc's face is at -0.15, so the swirl stands out by 0.04.
        spiral.push_back(kCenter + Vec3{CosDeg(20 * step), SinDeg(20 * step), 0} * (0.018f * step) + kBack * 0.1f);
    }
    return Model()
        .Rod(kZero, kCenter, 0.08f, kWhite)
        .Cylinder(0.92f, 0.3f, swirl, {.at = kCenter, .angles = {90, 0, 0}, .round = 0.14f, .sides = 24})
        .Tube(spiral, {0.09f}, kWhite, {.sides = 6});
}

Model IceCream(Color scoop) {
    return Model()
        .Cone(0.08f, 0.65f, 2, {kWood, kSand}, {.at = {0, 0.9f, 0}})
        .Torus(0.6f, 0.2f, scoop, {.at = {0, 1.95f, 0}, .sides = Shapes::kLow})
        .Ball(0.72f, scoop, {.at = {0, 2.25f, 0}})
        .Ball(0.58f, kCream, {.at = {0, 3, 0}})
        .Ball(0.17f, kCoral, {.at = {0, 3.68f, 0}, .sides = Shapes::kLow});
}

Model Cupcake(Color frosting) {
    // One leaning pleat is repeated into the case before the frosting is added, since `Around`
    // would copy that too. The frosting reaches down to about 0.8 and so hides the pleats' tops at
    // 1.
    return Model()
        .Rod({0.72f, 0, 0}, {0.95f, 1, 0}, 0.17f, kBlue.Lighter(0.5f), {.sides = 6})
        .Around(16)
        .Ball(1.2f, frosting, {.at = {0, 1.3f, 0}, .scale = {1, 0.42f, 1}})
        .Ball(0.9f, frosting.Lighter(0.25f), {.at = {0, 1.8f, 0}, .scale = {1, 0.48f, 1}})
        .Ball(0.55f, frosting.Lighter(0.5f), {.at = {0, 2.22f, 0}, .scale = {1, 0.6f, 1}})
        .Ball(0.24f, kCoral, {.at = {0, 2.7f, 0}});
}

Model PuddingHill(Color color) {
    constexpr int kRings = 8;
    constexpr float kCreamDegrees = 40;
    std::vector<Vec2> cap;
    for (int i = kRings; i >= 0; --i) {
        const float degrees = kCreamDegrees * static_cast<float>(i) / kRings;
        cap.emplace_back(1.02f * SinDeg(degrees), 1.02f * CosDeg(degrees));
    }
    // Stretches the cap down the dome, further at some bearings than at others.
    const auto drip = [](Vec3 point) {
        const float bearing = std::atan2(point.z, point.x);
        // Varies the reach by up to 19 percent, so the rim at 40 degrees ends between about 32 and
        // 48. The factors 9 and 4 must stay whole numbers, or the rim wouldn't meet where the
        // bearing jumps from 180 to -180 degrees.
        const float down = Angle(point, kUp) * (1 + 0.13f * std::sin(9 * bearing) + 0.06f * std::sin(4 * bearing));
        return (Normalized(WithY(point, 0)) * SinDeg(down) + kUp * CosDeg(down)) * Length(point);
    };
    MeshData cream = Shapes::Lathe(cap, 72);
    for (Vertex& vertex : cream.vertices) {
        vertex.position = drip(vertex.position);
        // The cream still lies on a sphere round the origin, so the direction of a point is its
        // normal.
        vertex.normal = Normalized(vertex.position);
    }
    return Model().Dome(1, {color, color.Lighter(0.15f)}, {.sides = 40}).Add(cream, kCream);
}

Model Rainbow(float radius) {
    Model rainbow(Shapes::kHigh);
    for (const Color color : kToyColors) {
        rainbow.Arc(radius, 0.3f, 180, color.Lighter(0.55f), {.angles = {-90, 0, 0}});
        // Works inwards from the given radius: 5 gives arcs at 5, 4.5, 4 and so on, so it must be
        // large enough for the whole palette.
        radius -= 0.5f;
    }
    return rainbow;
}

}  // namespace JelvoGame
