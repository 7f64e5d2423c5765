/*
 * Answers lookups on the sampled polyline. A distance becomes a share of the length, the end rule
 * brings that share into range, a binary search finds the piece around it, and the blended result
 * is carried into the world. The carrier's pose is read at each lookup, so moving the object needs
 * no new sampling.
 */
#include "gameplay/paths/VertexPath.h"

#include "engine/core/Error.h"

namespace Tarvo {

namespace {

// At 1.25, Loop gives 0.25, Reverse 0.75 and Stop 1.
float WithinEnds(float t, EndOfPathInstruction end) {
    if (end == EndOfPathInstruction::Loop) return Wrap(t, 1);
    return end == EndOfPathInstruction::Reverse ? Bounce(t, 1) : Clamp01(t);
}

}  // namespace

VertexPath::VertexPath(const BezierPath& path, const Ref<Object>& carrier)
    : vertices_(SamplePath(path)), space_(path.Space()), closed_(path.IsClosed()), carrier_(carrier) {}

Vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    return CurrentFrame().ToWorld(Interpolate(t, end).point);
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return GetPointAtTime(TimeOf(distance), end);
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return CurrentFrame().rotation * Interpolate(TimeOf(distance), end).tangent;
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end, int dir) const {
    const PathVertex place = Interpolate(TimeOf(distance), end);
    const auto sign = static_cast<float>(dir);
    // With `dir` at -1 both axes are negated, which leaves the sideways axis in place: a half-turn
    // about it.
    return CurrentFrame().rotation * LookRotation(place.tangent * sign, place.normal * sign);
}

// A closed path ends with a vertex on its start, so the closing piece needs no case of its own.
float VertexPath::GetClosestDistanceAlongPath(Vec3 worldPoint) const {
    RequirePoints();
    const Frame frame = CurrentFrame();
    float nearest = kInfinity, distance = 0;
    Vec3 from = frame.ToWorld(vertices_[0].point);
    for (int i = 1; i < Count(vertices_); ++i) {
        const Vec3 to = frame.ToWorld(vertices_[i].point);
        // How far along the piece the point's foot falls: on a piece of length 10, a point level
        // with 4 gives 40 / 100 = 0.4. Gaps are measured in the world, but the result is in the
        // path's units.
        const float blend = InverseLerp(0, Dot(to - from, to - from), Dot(worldPoint - from, to - from));
        if (const float gap = Distance(worldPoint, Lerp(from, to, blend)); gap < nearest) {
            nearest = gap;
            distance = Lerp(vertices_[i - 1].distance, vertices_[i].distance, blend);
        }
        from = to;
    }
    return distance;
}

VertexPath::Frame VertexPath::CurrentFrame() const {
    if (!carrier_) return {};
    const Object& carrier = *carrier_;
    const Vec3 scales = carrier.WorldScale();
    const float scale = std::max({scales.x, scales.y, scales.z});
    // A flat path keeps the carrier's turn within its plane and drops its offset from the plane:
    // an object at (3, 5, 2) carries an xz path at (3, 0, 2).
    if (space_ == PathSpace::xz) return {WithY(carrier.Position(), 0), Euler(0, carrier.Angles().y, 0), scale};
    if (space_ == PathSpace::xy) return {WithZ(carrier.Position(), 0), Euler(0, 0, carrier.Angles().z), scale};
    return {carrier.Position(), carrier.Rotation(), scale};
}

void VertexPath::RequirePoints() const {
    if (vertices_.empty()) Fail("A path without points cannot be followed: give it at least 2 anchors");
}

PathVertex VertexPath::Interpolate(float t, EndOfPathInstruction end) const {
    RequirePoints();
    const float distance = WithinEnds(t, end) * length();
    // The first vertex is left out so that `next` has one before it, the last so that the search
    // cannot run off the end. With two vertices the range is empty and yields the last.
    const auto next =
        std::ranges::lower_bound(vertices_.begin() + 1, vertices_.end() - 1, distance, {}, &PathVertex::distance);
    const PathVertex &a = next[-1], &b = *next;
    const float blend = InverseLerp(a.distance, b.distance, distance);
    return {Lerp(a.point, b.point, blend), Lerp(a.tangent, b.tangent, blend), Lerp(a.normal, b.normal, blend),
            distance};
}

}  // namespace Tarvo
