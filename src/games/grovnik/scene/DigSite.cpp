/*
 * Builds the place where the digging happens: light, pit floor, banks, camp, plants and the sand
 * on top. The pit object sits at the centre of the pit, and the floor, banks and oasis are laid
 * out around it, while the sand is laid from the pit's corner. Both are derived from the same
 * block constants, so they stay aligned when the grid changes. The terrain is returned for the
 * brushes that will cut it.
 */
#include "games/grovnik/scene/DigSite.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "engine/core/Random.h"
#include "engine/navigation/WalkArea.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/BitmapPainter.h"
#include "games/grovnik/ClipperXZ.h"
#include "games/grovnik/scene/Gear.h"

namespace GrovnikGame {
using namespace Art;

namespace {

constexpr float kBlockSize = 0.8f;
constexpr int kColumns = 24, kRows = 37;
constexpr Vec3 kPitSize{kColumns * kBlockSize, 0, kRows* kBlockSize};
// Centred on the field in x: (14 - 19.2) / 2 = -2.6, so the sand runs from -2.6 to 16.6. In z it
// runs from -7 to 22.6, which takes in the start at -4.6.
constexpr Vec3 kPitCorner{(kFieldSize.x - kPitSize.x) / 2, 0, -7};
constexpr Vec3 kPitCenter{kFieldSize.x / 2, 0, kPitCorner.z + kPitSize.z / 2};
constexpr float kOasisReach = 50;

/// Wind ripples and pebbles, for the whole pit.
TexturePtr PaintSand() {
    constexpr int kPixelsPerBlock = 24;
    constexpr int kWidth = kColumns * kPixelsPerBlock, kHeight = kRows * kPixelsPerBlock;
    constexpr Color kCrest = Color::Hex(0xFFE9AE), kTrough = Color::Hex(0xF6D283);
    BitmapPainter sand(kWidth, kHeight);
    sand.Fill([&](Vec2 at) {
        // Two sine waves shift the ripples by up to 19 pixels, so that the lines, 38 pixels apart,
        // do not run straight.
        const float drift = 13 * std::sin(at.x * 0.034f + at.y * 0.011f) + 6 * std::sin(at.x * 0.071f - at.y * 0.023f);
        const float ripple = Wrap(at.y + 0.3f * at.x + drift, 38) / 38;
        // The first term climbs slowly and the second drops fast. They cross at a ripple of 0.9,
        // which gives a long slope and a short, steep back.
        return Lerp(kTrough, kCrest, std::min(0.25f + ripple, (1 - ripple) * 9 + 0.25f));
    });
    Generator chance;
    for (int i = 0; i < 260; ++i) {
        const Vec2 at{chance.Float(8, kWidth), chance.Float(8, kHeight)};
        const float radius = chance.Float(1, 2.8f);
        // The brown disc is drawn first and a little aside, so that a rim of it shows past the
        // pebble as a shadow.
        sand.Disc(at - Vec2(0.5f, 0.8f), radius, kWood).Disc(at, radius, i % 3 == 0 ? kCream : kTrough);
    }
    return sand.Build();
}

Model TempleFloor() {
    constexpr float kTile = 2 * kBlockSize;
    constexpr Color kClay = Color::Hex(0xE09A6A);
    Model floor = Model().Box(WithY(kPitSize, 0.2f), kClay.Darker(0.12f), {.at = {0, -0.13f, 0}, .round = 0});
    for (int column = 0; column < kColumns / 2; ++column) {
        // A tile covers two blocks. The 24 columns divide evenly, but the 37 rows do not, so the
        // loop runs to 18 inclusive and the last row reaches half a tile past the pit.
        for (int row = 0; row <= kRows / 2; ++row) {
            const Vec3 at = (Vec3(column, 0, row) + 0.5f) * kTile - kPitSize / 2.0f;
            const Color color = (column + row) % 2 == 0 ? kClay : kClay.Lighter(0.1f);
            floor.Box({kTile - 0.08f, 0.1f, kTile - 0.08f}, color, {.at = WithY(at, -0.05f), .round = 0});
            if (column % 3 != 1 || row % 3 != 1) continue;
            // Its top is 0.015 above the tile's, or the two faces would flicker.
            floor.Box({0.6f, 0.1f, 0.6f}, kSand, {.at = WithY(at, -0.035f), .angles = {0, 45, 0}, .round = 0});
        }
    }
    return floor;
}

/// One side of the pit, along x: a wall of stones, and the lawn that lies behind it toward z.
Model Bank(float length) {
    Model bank = Model(Shapes::kLow)
                     .Box({length + 2 * kOasisReach, 1, kOasisReach}, kGrass,
                          {.at = {0, kSandDepth - 0.5f, 0.4f + kOasisReach / 2}, .round = 0});
    // The stones are stretched to fill the wall and its corners: a length of 19.2 gives 12 stones,
    // each (19.2 + 1.2) / 12 = 1.7 wide.
    const int stones = RoundToInt(length / 1.6f);
    const float width = (length + 1.2f) / static_cast<float>(stones);
    for (int i = 0; i < stones; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(stones - 1) / 2) * width;
        const float height = kSandDepth + (i % 2 == 0 ? 0.45f : 0.35f);
        bank.Box({width, height, 0.7f}, {kWood, kCream}, {.at = {x, height / 2 - 0.1f, 0.33f}, .round = 0.12f});
    }
    return bank;
}

Model Banks() {
    Model ends = Model().Add(Bank(kPitSize.x), {.at = {0, 0, kPitSize.z / 2}}).Around(2);
    // A little lower, since the lawns overlap at the corners.
    return ends.Add(Bank(kPitSize.z), {.at = {kPitSize.x / 2, -0.02f, 0}, .angles = {0, 90, 0}, .mirror = true});
}

void AddCamp(Object& oasis) {
    // The near edge, on the side where the soldier starts. It is negative, so subtracting it below
    // leads past the far edge instead.
    const float edge = -kPitSize.z / 2;
    Place(oasis, MeshOf<Tent>(), {-3.3f, 0, edge - 2.8f}, -25);
    Place(oasis, MeshOf<Sandbags>(), {0.2f, 0, edge - 1.4f});
    Place(oasis, MeshOf<Crate>(), {2.7f, 0, edge - 1.8f}, 20, 0.9f);
    Place(oasis, MeshOf<Barrel>(), {3.7f, 0, edge - 2.5f});
    for (const float side : {-1.0f, 1.0f}) {
        Place(oasis, MeshOf<Pyramid>(), {4.5f * side, 0, 4.5f - edge}, 12 * side, 1 + 0.15f * side);
        for (const float along : {-1.0f, -0.33f, 0.33f, 1.0f}) {
            Place(oasis, MeshOf<Flag>(), {side * (kPitSize.x / 2 + 0.35f), 0, along * edge});
        }
    }
}

void AddPlants(Object& oasis) {
    // Tells whether a spot lies within the pit or this margin around it. Spots are relative to the
    // pit's centre, as the oasis is.
    const auto within = [](Vec2 margin) {
        return [margin](Vec3 at) {
            return std::abs(at.x) < kPitSize.x / 2 + margin.x && std::abs(at.z) < kPitSize.z / 2 + margin.y;
        };
    };
    const Bounds area{-kPitSize / 2.0f - Vec3(9, 0, 11), kPitSize / 2.0f + Vec3(9, 0, 11)};
    // The margin of 7 in z keeps tall plants off the camp and the pyramids, which stand less than
    // that from the pit's ends.
    Scatter(oasis, {MeshOf<Palm>(), MeshOf<Palm>(), MeshOf<Cactus>(), MeshOf<Rocks>(), MeshOf<Bush>()},
            {.count = 55, .area = area, .spacing = 2.6f, .keepClear = within({1.8f, 7})});
    Scatter(oasis, {MeshOf<GrassTuft>(), MeshOf<Flowers>()},
            {.count = 80, .area = area, .spacing = 1.5f, .keepClear = within({1.2f, 1.2f}), .seed = 2});
}

DestructibleTerrain& AddSand() {
    // Painted on the first call and shared by later ones.
    static const TexturePtr ripples = PaintSand();
    Object& field = Scene::Add("Sand", WithY(kPitCorner, kSandDepth)).SetAngles(DestructibleTerrain::kLyingFlat);
    auto& sand = field.Add<DestructibleTerrain>();
    sand.blockSize = kBlockSize;
    sand.resolutionX = kColumns;
    sand.resolutionY = kRows;
    sand.depth = kSandDepth;
    sand.material = {.glow = 0.15f, .gloss = 0, .texture = ripples};

    // Cuts a hole 4.4 across at the start, so that the soldier does not begin inside the sand.
    auto& clearing = Scene::Add("Clearing", kStart).Add<ClipperXZ>();
    clearing.terrain = sand;
    clearing.diameter = 4.4f;
    clearing.segmentCount = 28;
    return sand;
}

}  // namespace

DestructibleTerrain& AddDigSite() {
    // The assignment replaces the whole environment, so the changes below have to come after it.
    Environment& environment = Environment::Current() = DaySky();
    // High, so that it reaches into the trenches.
    environment.sunDirection = {-0.3f, -0.88f, 0.36f};
    environment.shadowDistance = 32;

    Object& pit = Scene::Add("Pit", kPitCenter);
    // One unit thick and centred at -0.5, which puts its top at the floor height of 0.
    pit.Add<BoxCollider>(WithY(kPitSize, 1), Vec3{0, -0.5f, 0});
    pit.Add<WalkArea>(Navigation::BakeOptions{.agentRadius = 0.6f});
    Place(pit, MeshOf<TempleFloor>(), kZero, 0, 1, {.glow = 0.15f, .gloss = 0, .castsShadow = false});
    Place(pit, MeshOf<Banks>(), kZero, 0, 1, {.gloss = 0});

    // At the height of the lawn, less a little, so that what stands on it does not hover.
    Object& oasis = pit.AddChild("Oasis", {0, kSandDepth - 0.02f, 0});
    AddCamp(oasis);
    AddPlants(oasis);
    return AddSand();
}

}  // namespace GrovnikGame
