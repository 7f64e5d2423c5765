/*
 * Builds the shared setting of a sample: light and fog, a solid tiled floor, optional walls, and a
 * planted lawn around it. AddPlayground changes the current environment in place and hangs the
 * rest on one ground object, which it returns. Heights hang together: the floor's top is at 0, and
 * the lawn and its plants are at -0.2. AddCaption stands apart and makes the text on a canvas of
 * its own.
 */
#include "art/Playground.h"

#include "art/Props.h"
#include "art/panels/Panels.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"

namespace Tarvo::Art {
namespace {

// Shared by the floor's collider and the walls. Thick colliders are harder for a fast body to pass
// through in one step.
constexpr float kThickness = 2;
constexpr float kWallHeight = 40;

Model Lawn() {
    // Lies 0.2 below the floor's top, so the two surfaces do not coincide and flicker. The plants
    // are scattered at this same height.
    return Model().Add(Shapes::Grid({400, 400}), kGrass, {.at = kDown * 0.2f});
}

MeshPtr Tiles(Vec2 size) {
    // Tiles are stretched to fit a whole number of them, near 1.5 wide and at least one each way.
    // A floor of 10 by 4 gets 7 columns and 3 rows, each tile about 1.43 by 1.33.
    const glm::ivec2 count = glm::max(glm::round(size / 1.5f), 1.0f);
    const Vec2 tile = size / Vec2(count);
    Model floor;
    // The slab under the tiles juts out 0.3 on each side as a rim. Its top is at -0.02, just below
    // the tiles, so they do not fight for the same depth.
    floor.Box({size.x + 0.6f, 0.5f, size.y + 0.6f}, kWhite, {.at = kDown * 0.27f, .round = 0.15f});
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // The centre of the tile, counted from the floor's corner: on a width of 10 with 7
            // columns, column 0 lies at x = -4.29.
            const Vec2 at = tile * (Vec2(column, row) + 0.5f) - size / 2.0f;
            floor.Add(Shapes::Grid(tile), (row + column) % 2 == 0 ? kCream : kSand.Lighter(0.25f),
                      {.at = {at.x, 0, at.y}});
        }
    }
    return floor.Build();
}

/// The fence is low, but the wall in it is as high as anything gets. Taps pass through it.
void AddWall(Object& ground, Vec3 at, float yaw, float length) {
    // The collider's inner face lies on the fence line and its depth extends outwards along the
    // wall's own z. It is longer than the fence by kThickness at each end, which closes the
    // corners between neighbouring walls.
    Place(ground, Fence(length).Build(), at, yaw, 1, {.glow = 0.35f})
        .SetLayer(Physics::kUnqueriedLayer)
        .Add<BoxCollider>(Vec3{length + 2 * kThickness, kWallHeight, kThickness},
                          Vec3{0, kWallHeight / 2, kThickness / 2});
}

}  // namespace

Object& AddPlayground(Vec2 size, bool walled) {
    // A reference, so these settings take effect at once. Fields not named here keep what the
    // scene had, and a sample can still change them afterwards.
    Environment& environment = Environment::Current();
    environment.sunDirection = {-0.4f, -0.72f, 0.56f};
    environment.skyLayout = SkyLayout::Horizon;
    environment.skyDegrees = 18;
    environment.fogStart = 40;
    environment.fogEnd = 90;

    const Vec2 half = size / 2.0f;
    Object& ground = Scene::Add("Playground");
    ground.Add<MeshView>(Tiles(size), Material{.gloss = 0});
    // Centred half its thickness down, which puts its top at y = 0.
    ground.Add<BoxCollider>(Vec3{size.x, kThickness, size.y}, kDown * (kThickness / 2));
    if (walled) {
        // Each yaw turns the wall's own forward side away from the floor. The walls to the right
        // and left run along z, so they take size.y as their length.
        AddWall(ground, kForward * half.y, 0, size.x);
        AddWall(ground, kBack * half.y, 180, size.x);
        AddWall(ground, kRight * half.x, 90, size.y);
        AddWall(ground, kLeft * half.x, -90, size.y);
    }

    Place(ground, MeshOf<Lawn>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    // Makes a test for points on the floor or within a margin around it: a half width of 5 and a
    // margin of 2.5 cover x between -7.5 and 7.5. The reach is stored by value, so the test does
    // not depend on this function's locals.
    const auto within = [half](float margin) {
        return [reach = half + margin](Vec3 at) { return std::abs(at.x) < reach.x && std::abs(at.z) < reach.y; };
    };
    // Nothing tall on the near side, where the camera stands.
    Scatter(ground, {MeshOf<Tree>(), MeshOf<BlossomTree>(), MeshOf<Pine>(), MeshOf<Bush>()},
            {.count = 70,
             .area = {{-half.x - 16, -0.2f, -half.y}, {half.x + 16, -0.2f, half.y + 26}},
             .spacing = 3.2f,
             .keepClear = within(2.5f)});
    // Low plants may come closer, to 0.8 from the floor, and surround it on all four sides.
    Scatter(ground, {MeshOf<Flowers>(), MeshOf<GrassTuft>()},
            {.count = 50,
             .area = {{-half.x - 5, -0.2f, -half.y - 5}, {half.x + 5, -0.2f, half.y + 5}},
             .keepClear = within(0.8f)});
    return ground;
}

Object& AddCaption(std::string_view title, std::string_view hint) {
    Object& canvas = AddCanvas();
    // Both labels hang on the returned canvas, so a sample can add its own beside them.
    Ui::AddLabel(canvas, Top(120), title, {.size = 104, .color = kTitleColor, .maxWidth = kSafeWidth});
    Ui::AddLabel(canvas, Top(230), hint, {.size = 50, .maxWidth = kSafeWidth, .outline = 0.1f});
    return canvas;
}

}  // namespace Tarvo::Art
