/*
 * Turns a layout into track objects and furnishes them. For each plan, AddTracks builds the path
 * into a Spindra, draws a mesh along that same path, and has Lay start a LevelGenerator for the
 * loose carts and one for each rack share. Both tracks share the cart and rack templates, which
 * are therefore made once, before the loop. The gate goes between the tracks' first points, with a
 * trigger wall for each track at the same spot.
 */
#include "games/coaster/scene/Tracks.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "games/coaster/LevelGenerator.h"
#include "games/coaster/scene/Carts.h"

namespace CoasterGame {
namespace {

using namespace Art;

constexpr float kRailDistance = 0.46f;
constexpr int kCartsPerTrack = 4;

/// A spine with rails on all four sides, since carts ride on any of them.
MeshPtr TrackMesh(const VertexPath& path, Color color) {
    // Rounding up keeps samples at most 1.5 apart: a path of 100 gets 67 steps of about 1.49. The
    // loop below includes the last step, which brings the tubes round to their start on a closed
    // path.
    const int steps = CeilToInt(path.length() / 1.5f);
    std::vector<Vec3> spine;
    std::array<std::vector<Vec3>, 4> rails;
    Model track(8);
    for (int i = 0; i <= steps; ++i) {
        const float distance = path.length() * static_cast<float>(i) / static_cast<float>(steps);
        const Vec3 point = path.GetPointAtDistance(distance);
        const Quat frame = path.GetRotationAtDistance(distance);
        spine.push_back(point);
        for (int rail = 0; rail < Count(rails); ++rail) {
            // The rails sit at 45, 135, 225 and 315 degrees round the spine, in the path's own
            // frame, so they bank and roll with it. Each is about 0.325 to the side and 0.325
            // above or below.
            rails[rail].push_back(point +
                                  frame * Euler(0, 0, 45 + 90 * static_cast<float>(rail)) * kUp * kRailDistance);
        }
        track.Box({0.72f, 0.72f, 0.16f}, color.Lighter(0.45f), {.at = point, .angles = ToEuler(frame), .round = 0});
        // Every twelfth sample, about 18 units apart, may get a support, but only where the track
        // is within about 37 degrees of upright. The steep and upturned parts of a loop get none.
        if (i % 12 == 6 && (frame * kUp).y > 0.8f) {
            // As tall as the point is high and centred at half that height, the cone reaches from
            // the ground to the track.
            track.Cone(0.4f, 0.16f, point.y, kCream, {.at = WithY(point, point.y / 2), .round = 0})
                .Cylinder(0.9f, 0.5f, color, {.at = WithY(point, 0.25f), .round = 0});
        }
    }
    track.Tube(spine, {0.3f}, color);
    for (const std::vector<Vec3>& rail : rails) track.Tube(rail, {0.075f}, kWhite, {.sides = 5});
    return track.Build();
}

/// Stands between the tracks, and points at both.
Model Gate() {
    return Model(Shapes::kHigh)
        .Torus(1.05f, 0.14f, kMint, {.angles = {90, 0, 0}})
        .Extrude(Outlines::Moved(Outlines::Arrow({0.95f, 0.8f}), {0.4f, 0}, -90), 0.12f, kWhite, {.mirror = true})
        .Cylinder(0.95f, 0.04f, kMint.Darker(0.15f), {.angles = {90, 0, 0}, .round = 0});
}

// Starts one run of a prefab along the track. The spacing is a quarter of the length and the share
// is a part of that quarter: on a track of 200, a share of 0.5 starts at 25, with 50 between
// items.
void Lay(Spindra& track, Object& prefab, float share) {
    Object& holder = track.Owner().AddChild(prefab.name + "s");
    auto& generator = holder.Add<LevelGenerator>();
    generator.spindra = track;
    generator.prefab = prefab;
    generator.holder = holder;
    generator.spacing = track.path().length() / kCartsPerTrack;
    generator.start = share * generator.spacing;
    generator.Generate();
}

}  // namespace

void AddTracks(Object& parent, const Layout& layout) {
    Object& looseCart = AddLooseCartTemplate();
    Object& rack = AddRackTemplate();
    const Vec2 between = (layout.tracks[0].points[0] + layout.tracks[1].points[0]) / 2.0f;
    // Point 0 of a plan lies at bearing 0, so its distance becomes z and its height y. First
    // points of (50, 4) and (54, 4) put the gate at (0, 4, 52). This needs two tracks with a point
    // each, which ReadLayout makes sure of.
    const Vec3 gateAt{0, between.y, between.x};

    for (const TrackPlan& plan : layout.tracks) {
        Object& object = parent.AddChild("Track");
        auto& track = object.Add<Spindra>(plan.Path());
        object.Add<MeshView>(TrackMesh(track.path(), plan.color), Material{.glow = 0.2f});
        Lay(track, looseCart, 0.5f);
        for (const float share : layout.racks) Lay(track, rack, share);

        // Each track has a wall in the gate; the head pays no heed to its own.
        Object& wall = object.AddChild("Wall", gateAt);
        wall.tag = "Wall";
        wall.Add<SphereCollider>(0.95f).SetTrigger();
    }
    Place(parent, MeshOf<Gate>(), gateAt, 90, 1, {.glow = 0.6f}).Add<Idle>(IdleMotion{.swell = 0.06f, .seconds = 0.8f});
}

}  // namespace CoasterGame
