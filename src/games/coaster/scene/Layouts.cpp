#include "games/coaster/scene/Layouts.h"

#include "gameplay/paths/VertexPath.h"

namespace CoasterGame {
namespace {

constexpr float kLoopRadius = 9;
constexpr float kLoopWidth = 5.5f;  // From its way in to its way out.
constexpr float kBank = 0.12f;
/// The funfair is about 130 across. A point much farther out would make a track of millions of samples.
constexpr float kFarthest = 500;

struct Anchor {
    Vec3 position;
    Vec3 up;
};

void AddLoop(std::vector<Anchor>& anchors, Vec3 from, Vec3 to) {
    const Vec3 along = Normalized(WithY(to - from, 0)), across = Cross(kUp, along);
    const Vec3 center = (from + to) / 2.0f + kUp * kLoopRadius;
    for (int step = 0; step <= 8; ++step) {
        const float share = static_cast<float>(step) / 8;
        const Vec3 outward = along * SinDeg(360 * share) + kDown * CosDeg(360 * share);
        anchors.push_back({center + outward * kLoopRadius + across * (kLoopWidth * (share - 0.5f)), -outward});
    }
}

/// Left alone, a path's normals drift as it climbs and turns. This twists them to each anchor's `up`.
BezierPath PathThrough(const std::vector<Anchor>& anchors) {
    std::vector<Vec3> positions;
    for (const Anchor& anchor : anchors) positions.push_back(anchor.position);
    BezierPath path(positions, true);

    const VertexPath untwisted(path);
    path.perAnchorNormalsAngle.clear();
    for (const Anchor& anchor : anchors) {
        const Quat frame = untwisted.GetRotationAtDistance(untwisted.GetClosestDistanceAlongPath(anchor.position));
        const Vec3 forward = frame * kForward;
        path.perAnchorNormalsAngle.push_back(SignedAngle(frame * kUp, ProjectOnPlane(anchor.up, forward), forward));
    }
    return path;
}

TrackPlan ReadTrack(const Json& json) {
    TrackPlan track{json["color"].Color()};
    for (const Json& point : json["points"].Items()) {
        track.points.push_back(point.Vec2());
        if (Length(track.points.back()) > kFarthest) point.Reject("a point must lie within 500 of the middle");
    }
    if (track.points.size() < 4) json["points"].Reject("a track needs at least four");
    if (json.Has("loop")) track.loop = json["loop"].Int();
    return track;
}

}  // namespace

BezierPath TrackPlan::Path() const {
    const auto place = [this](int index) {
        const Vec2 point = points[index % points.size()];
        return Euler(0, 360.0f * static_cast<float>(index) / static_cast<float>(points.size()), 0) *
               Vec3(0, point.y, point.x);
    };
    std::vector<Anchor> anchors;
    for (int i = 0; i < Count(points); ++i) {
        anchors.push_back({place(i), kUp - Normalized(WithY(place(i), 0)) * (i == 0 ? 0 : kBank)});
        if (loop == i) AddLoop(anchors, place(i), place(i + 1));
    }
    return PathThrough(anchors);
}

Layout ReadLayout(const Json& json) {
    Layout layout;
    for (const Json& share : json["racks"].Items()) {
        // A share below 0 would lay racks from far behind the start, one every quarter of the way.
        layout.racks.push_back(share.Float());
        if (layout.racks.back() < 0 || layout.racks.back() > 1) share.Reject("a share runs from 0 to 1");
    }
    for (const Json& track : json["tracks"].Items()) layout.tracks.push_back(ReadTrack(track));
    if (layout.tracks.size() != 2) json["tracks"].Reject("a layout has two");
    return layout;
}

}  // namespace CoasterGame
