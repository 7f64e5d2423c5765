/*
 * Dresses the surroundings of the track: sky and fog, a meadow, fenced lanes, a barn at the end
 * and scattered plants. The functions that return a Model shape one piece round its own origin,
 * and AddFarm places them. The lanes are one short piece repeated, so the farm fits any lane
 * length, and the barn's place follows from the number of repeats. The plants keep off the track
 * by a margin from the fence line.
 */
#include "games/animals/scene/Farm.h"

#include "art/Props.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "games/animals/scene/Track.h"

namespace AnimalsGame {
namespace {

using namespace Art;

constexpr float kStretch = 10;
// Where the fence stands, 0.4 outside the track's edge. The plants' margins are counted from here
// as well.
constexpr float kVerge = kTrackWidth / 2 + 0.4f;

Model Meadow() {
    // Sunk by 0.03, so that it does not flicker through the lanes lying at height 0.
    return Model().Add(Shapes::Grid({300, 700}), kGrass, {.at = {0, -0.03f, 200}});
}

Model Stretch() {
    Model stretch;
    for (int lane = 0; lane < kLanes; ++lane) {
        // Lanes are counted from the middle one, which lies at x = 0; the one before it is a
        // lane's width to the left.
        const float x = kLaneWidth * static_cast<float>(lane - kMiddleLane);
        stretch.Add(Shapes::Grid({kLaneWidth, kStretch}), lane % 2 == 0 ? kSand.Lighter(0.35f) : kSand,
                    {.at = kRight * x});
    }
    // The rails run the full length without rounding, so that they join flush with those of the
    // next stretch.
    for (const float y : {0.4f, 0.8f}) {
        stretch.Box({0.1f, 0.16f, kStretch}, kCream, {.at = {kVerge, y, 0}, .round = 0, .mirror = true});
    }
    // Posts stand 2.5 apart and 1.25 from either end, which keeps the same spacing across a joint.
    for (const float z : {-3.75f, -1.25f, 1.25f, 3.75f}) {
        stretch.Box({0.26f, 1.1f, 0.26f}, kCream, {.at = {kVerge, 0.55f, z}, .mirror = true});
    }
    return stretch;
}

Model Bale() {
    // Lying on its side, the bale rests on the ground because its centre is as high as its radius.
    // The bands are 0.02 wider, or they would vanish into its surface.
    return Model(12)
        .Cylinder(0.7f, 1.3f, kYellow.Lighter(0.15f), {.at = kUp * 0.7f, .angles = {0, 0, 90}})
        .Cylinder(0.72f, 0.1f, kOrange, {.at = {0.3f, 0.7f, 0}, .angles = {0, 0, 90}, .round = 0, .mirror = true});
}

Model Barn() {
    // The roof slabs follow the outline: from (5, 4) to (3.4, 6.4) it climbs at about 56 degrees,
    // and from there to (0, 7.6) at about 19.5. They are 7.6 deep over walls of 7, so the eaves
    // stand out 0.3 at both ends. Change the outline and the slabs' places and angles must change
    // with it.
    return Model()
        .Extrude({{-5, 0}, {5, 0}, {5, 4}, {3.4f, 6.4f}, {0, 7.6f}, {-3.4f, 6.4f}, {-5, 4}}, 7, kCoral, {.round = 0.1f})
        .Box({3.2f, 0.35f, 7.6f}, kCream, {.at = {4.35f, 5.2f, 0}, .angles = {0, 0, -56}, .mirror = true})
        .Box({3.9f, 0.35f, 7.6f}, kCream, {.at = {1.75f, 7.1f, 0}, .angles = {0, 0, -19.5f}, .mirror = true})
        .Box({4.6f, 3.7f, 0.2f}, kCream, {.at = {0, 1.85f, -3.5f}})
        .Box({4, 3.2f, 0.3f}, kRed.Darker(0.1f), {.at = {0, 1.75f, -3.5f}})
        .Box({5, 0.28f, 0.36f}, kCream, {.at = {0, 1.75f, -3.5f}, .angles = {0, 0, 38.5f}, .mirror = true})
        .Cylinder(0.8f, 0.3f, kCream, {.at = {0, 5.4f, -3.5f}, .angles = {90, 0, 0}})
        .Cylinder(0.6f, 0.36f, kWater, {.at = {0, 5.4f, -3.5f}, .angles = {90, 0, 0}});
}

}  // namespace

void AddFarm(float laneEnd) {
    Environment& environment = Environment::Current();
    environment.skyLayout = SkyLayout::Horizon;
    environment.skyDegrees = 8;
    environment.fogStart = 50;
    environment.fogEnd = 85;

    Object& farm = Scene::Add("Farm");
    Place(farm, MeshOf<Meadow>(), kZero, 0, 1, {.gloss = 0, .castsShadow = false});
    // For a laneEnd of 123 this is 13. The loop then lays stretches centred from -20 to 130,
    // starting behind the line and ending at 135.
    const int stretches = CeilToInt(laneEnd / kStretch);
    for (int i = -2; i <= stretches; ++i)
        Place(farm, MeshOf<Stretch>(), kForward * (kStretch * static_cast<float>(i)), 0, 1, {.gloss = 0});
    // In that example the barn stands at 138 with its front at 134.5, so the track runs half a
    // unit into it and leaves no gap.
    Place(farm, MeshOf<Barn>(), kForward * (kStretch * static_cast<float>(stretches) + 8));

    const auto onLane = [](Vec3 at) { return std::abs(at.x) < kVerge + 1.6f; };
    // The area goes 40 past the lanes, so that trees also stand beside and behind the barn.
    Scatter(farm, {MeshOf<Tree>(), MeshOf<Tree>(), MeshOf<BlossomTree>(), MeshOf<Bale>(), MeshOf<Bush>()},
            {.count = 130, .area = {{-19, 0, -8}, {19, 0, laneEnd + 40}}, .spacing = 3.5f, .keepClear = onLane});
    Scatter(farm, {MeshOf<Flowers>(), MeshOf<GrassTuft>()},
            {.count = 110, .area = {{-11, 0, -8}, {11, 0, laneEnd}}, .keepClear = [](Vec3 at) {
                 // Low plants may come closer to the fence than the trees, 0.5 instead of 1.6.
                 return std::abs(at.x) < kVerge + 0.5f;
             }});
}

}  // namespace AnimalsGame
