/*
 * Paints one tile of layered soil and sets the land around it: the terrain to be cut, a bright
 * wall behind it, bedrock below and the country beyond. StratumAt decides the layers both for the
 * picture and for SoilColor, so that loose blocks match the soil they came from. The same picture
 * covers the terrain, the wall and the undug ground, which share their length and their top, so
 * the layers line up. AddGround needs the manager's `levelLength` to be set.
 */
#include "games/digger/scene/Ground.h"

#include <array>

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/core/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/BitmapPainter.h"

namespace DiggerGame {
namespace {

constexpr float kTile = 30;  // The side of the square that the soil's picture covers, and the ground's depth.
constexpr int kTiles = 8;
constexpr float kLength = kTile * kTiles;
constexpr float kWestEnd = -20;
constexpr float kMiddle = kWestEnd + kLength / 2;
constexpr float kThickness = 2.2f;
constexpr float kBackZ = kFaceZ + kThickness;
constexpr int kPixels = 768;
constexpr float kPixelsPerUnit = kPixels / kTile;

struct Stratum {
    float depth;  ///< Of its top, below the grass.
    Color color;
};

// By growing depth, since StratumAt looks from the last entry upward.
constexpr std::array<Stratum, 8> kStrata{{{0, Art::kGrass},
                                          {0.8f, Color::Hex(0xC98A55)},
                                          {3.4f, Color::Hex(0xEDA24E)},
                                          {6.2f, Color::Hex(0xE8825A)},
                                          {9, Color::Hex(0xDB6F7C)},
                                          {12, Color::Hex(0xB073B8)},
                                          {15.5f, Color::Hex(0x8F76CC)},
                                          {19.5f, Color::Hex(0x7A7FD6)}}};

/// The layer at a point of the tile. The borders wave a whole number of times across it, so that tiles join.
Color StratumAt(float x, float depth) {
    // Takes the deepest layer whose top is at most 0.5 below the point. That margin is wider than
    // the largest wave, 0.4, so the lower layer draws the whole border between the two. At x = 0
    // and depth 1.5, layers 7 to 2 are passed over, and layer 1 is taken with `below` = 0.7.
    for (int i = Count(kStrata) - 1; i > 0; --i) {
        const float below = depth - kStrata[i].depth;
        if (below < -0.5f) continue;
        const auto n = static_cast<float>(i);
        const float turn = 360 * x / kTile;
        // The grass hangs down in 24 scallops per tile. The other borders make four waves, each
        // shifted by a further 110 degrees so that they don't run parallel.
        const float wave = i == 1 ? 0.3f * std::abs(SinDeg(turn * 12)) : 0.4f * SinDeg(turn * 4 + 110 * n);
        const Color color = kStrata[i].color.Lighter(0.14f * Clamp01(1 - below / 2.5f));
        // The border is softened over 1.5 pixels, about 0.06 units.
        return Lerp(kStrata[i - 1].color, color, (below - wave) * kPixelsPerUnit / 1.5f);
    }
    return kStrata[0].color;
}

void PaintBone(BitmapPainter& painter, Vec2 at, Vec2 half) {
    const Color color = Art::kCream;
    const Vec2 across = Vec2(-half.y, half.x) * 0.22f;
    painter.Line(at - half, at + half, 9, color);
    for (const Vec2& end : {at - half, at + half}) painter.Disc(end + across, 7, color).Disc(end - across, 7, color);
}

TexturePtr PaintSoil() {
    BitmapPainter painter(kPixels, kPixels);
    // The picture repeats, so the terrain's top edge samples the bottom rows too: they are grass as well.
    painter.Fill([](Vec2 pixel) {
        // Rows count from the bottom: row 384 is 15 units deep, and row 768 would be the surface.
        return pixel.y < 32 ? Art::kGrass : StratumAt(pixel.x / kPixelsPerUnit, kTile - pixel.y / kPixelsPerUnit);
    });
    Generator chance;
    for (int i = 0; i < 260; ++i) {
        // Clear of the edges, where the repeat would cut a pebble in two, and of the grass at the
        // top and the bottom.
        const Vec2 at{chance.Float(16, kPixels - 16), chance.Float(50, kPixels - 44)};
        const float size = chance.Float(4, 12);
        const Color tint = i % 2 == 0 ? kWhite.WithAlpha(0.22f) : Color::Hex(0x7A3050, 0.13f);
        painter.Rectangle(at, {size * 1.6f, size}, tint, size / 2);
    }
    // Below the drill's reach, where nobody takes them for something to collect.
    PaintBone(painter, {110, 400}, {24, 9});
    PaintBone(painter, {400, 300}, {22, -13});
    PaintBone(painter, {640, 375}, {25, -5});
    return painter.Build({.repeat = true});
}

Material SoilLook() {
    // Painted once and shared; each caller gets a Material of its own, which AddGround can
    // brighten for the wall.
    static const TexturePtr soil = PaintSoil();
    return {.glow = 0.55f, .gloss = 0, .texture = soil, .uvScale = {kTiles, 1}, .castsShadow = false};
}

Model Face() {
    return Model().Add(Shapes::Quad({kLength, kTile}), kWhite, {.at = {kMiddle, kGrassLevel - kTile / 2, 0}});
}

/// Covers the foot of the picture and all below, which only the tallest screens show.
Model Bedrock() {
    // Two units above the picture's foot, which hides its 32 rows of grass: 32 / 25.6 = 1.25
    // units.
    const float top = kGrassLevel - kTile + 2;
    return Model().Add(Shapes::Quad({kLength, kTile}), kStrata.back().color, {.at = {kMiddle, top - kTile / 2, 0}});
}

Model Lawn(float fromZ, float toZ) {
    const Vec3 middle{kMiddle, kGrassLevel, (fromZ + toZ) / 2};
    return Model().Add(Shapes::Grid({3 * kLength, toZ - fromZ}), Art::kGrass, {.at = middle});
}

Model Country() {
    // Starts behind the terrain, whose own top edge is the grass in front.
    Model country = Lawn(kBackZ, 260);
    Generator chance;
    for (int i = 0; i < 16; ++i) {
        const Vec3 at{static_cast<float>(i) * 21 - 40, kGrassLevel, chance.Float(62, 95)};
        const Color color = i % 2 == 0 ? Color::Hex(0x74D68A) : Color::Hex(0xA5E37C);
        country.Dome(chance.Float(17, 24), {Art::kGrass, color},
                     {.at = at, .scale = {1, chance.Float(0.3f, 0.55f), 0.8f}, .sides = Shapes::kHigh});
    }
    return country;
}

void AddScenery(Object& land, float levelLength) {
    // With a length of 140, x from 121 to 169 stays free as far as z = 19, for the sculpture that
    // rises 13 behind the drill.
    const auto building = [levelLength](Vec3 at) { return std::abs(at.x - levelLength - 5) < 24 && at.z < 19; };
    const auto strip = [](float fromZ, float toZ) {
        return Bounds{{kWestEnd, kGrassLevel, fromZ}, {kWestEnd + kLength, kGrassLevel, toZ}};
    };
    Art::Scatter(
        land, {MeshOf<Art::Tree>(), MeshOf<Art::Pine>(), MeshOf<Art::BlossomTree>()},
        {.count = 70, .area = strip(20, 50), .spacing = 6, .smallest = 1.1f, .largest = 1.5f, .keepClear = building});
    Art::Scatter(
        land, {MeshOf<Art::Bush>(), MeshOf<Art::Flowers>(), MeshOf<Art::Rocks>()},
        {.count = 80, .area = strip(4, 17), .spacing = 3, .smallest = 1.1f, .largest = 1.7f, .keepClear = building});
    Art::Scatter(land, {MeshOf<Art::Cloud>(), MeshOf<Art::LongCloud>()},
                 {.count = 22,
                  .area = {{-30, 15, 45}, {270, 36, 55}},
                  .spacing = 14,
                  .smallest = 2,
                  .largest = 3,
                  .turn = 0,
                  .material = Art::kCloudLook});

    static const MeshPtr flag = Art::Flag().Build();
    // At z = 2.2, behind the terrain, so that digging can't take the ground from under it.
    Art::Place(land, flag, {levelLength, kGrassLevel, kBackZ + 0.6f}, 0, 2.4f);
}

Object& AddTerrainTemplate() {
    Object& object = Scene::AddTemplate("Terrain");
    auto& terrain = object.Add<DestructibleTerrain>();
    terrain.blockSize = 2.5f;
    terrain.resolutionX = RoundToInt(kLength / terrain.blockSize);
    terrain.resolutionY = RoundToInt(kTile / terrain.blockSize);
    terrain.simplifyEpsilonPercent = 1;
    terrain.depth = kThickness;
    terrain.material = SoilLook();
    terrain.look = {.texturedWalls = true, .paint = [](const Vertex& vertex) {
                        // Tints what doesn't face the camera, except the top, which keeps its
                        // grass. Heights here run from 0 at the foot to 30 at the grass.
                        const bool isTunnel = vertex.normal.z >= 0 && vertex.position.y < kTile - 0.01f;
                        return isTunnel ? Color::Hex(0xD9B59C) : kWhite;
                    }};
    return object;
}

}  // namespace

Color SoilColor(float y) {
    // At least 1.5 deep, past the grass and its scallops: a drill in the air at y = 5 still gives
    // soil, not green.
    return StratumAt(0, std::max(kGrassLevel - y, 1.5f));
}

void AddGround(DiggerGameManager& manager) {
    Environment& environment = Environment::Current();
    environment.sky = {{Color::Hex(0xF2FAFF), Color::Hex(0xF2FAFF), Color::Hex(0xDDF2FF), Color::Hex(0x5FB0FF)}};
    environment.sunDirection = {0.3f, -0.7f, 0.65f};
    environment.fogStart = 70;
    environment.fogEnd = 210;
    environment.shadowDistance = 70;

    // The terrain's lower front corner, at (-20, -31.45, -0.6), so that its top, 30 higher, meets
    // the grass.
    manager.levelHolder = Scene::Add("LevelHolder", {kWestEnd, kGrassLevel - kTile, kFaceZ});
    manager.terrainPrefab = AddTerrainTemplate();

    Object& land = Scene::Add("Land");
    Art::Place(land, MeshOf<Country>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    // The same layers, washed nearly white: the tunnel is the brightest thing underground.
    Material wall = SoilLook();
    wall.glow = 1.6f;
    Art::Place(land, MeshOf<Face>(), kForward * kBackZ, 0, 1, wall);
    // A hair in front of the cut face, or the two would fight for the same depth.
    Art::Place(land, MeshOf<Bedrock>(), kForward * (kFaceZ - 0.05f), 0, 1, {.glow = 0.55f, .gloss = 0});
    AddScenery(land, manager.levelLength);
}

Object& AddUndugGround() {
    static const MeshPtr top = Lawn(kFaceZ, kBackZ).Build();
    Object& ground = Scene::AddTemplate("UndugGround");
    Art::Place(ground, MeshOf<Face>(), kForward * kFaceZ, 0, 1, SoilLook());
    Art::Place(ground, top, kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    return ground;
}

}  // namespace DiggerGame
