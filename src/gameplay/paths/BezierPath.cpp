/*
 * Turns bare anchor points into a smooth chain of cubic curves. The constructor writes the anchors
 * into every third slot of `points_` and then fills the slots between: two anchors have a rule of
 * their own, otherwise each anchor with two neighbours gets its pair of controls, and an open
 * path's ends come last. Segments are read out of that one list, with the index wrapped so that a
 * closed path leads back to its start.
 */
#include "gameplay/paths/BezierPath.h"

#include "engine/core/Log.h"

namespace Tarvo {

namespace {

/// A control's distance from its anchor, as a share of the distance to the neighbouring anchor.
constexpr float kAutoControlLength = 0.3f;

Vec3 Confined(Vec3 point, PathSpace space) {
    if (space == PathSpace::xy) return WithZ(point, 0);
    return space == PathSpace::xz ? WithY(point, 0) : point;
}

}  // namespace

Vec3 BezierSegment::PointAt(float t) const {
    const auto& [a, b, c, d] = points;
    const Vec3 middle = Lerp(b, c, t);
    return t >= 1 ? d : Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

Vec3 BezierSegment::TangentAt(float t) const {
    const auto& [a, b, c, d] = points;
    return Normalized(Lerp(Lerp(b - a, c - b, t), Lerp(c - b, d - c, t), t));
}

float BezierSegment::EstimateLength() const {
    const auto& [a, b, c, d] = points;
    return Distance(a, d) + (Distance(a, b) + Distance(b, c) + Distance(c, d)) / 2;
}

BezierPath::BezierPath(std::vector<Vec3> anchors, bool closed, PathSpace space) : closed_(closed), space_(space) {
    if (anchors.size() < 2) {
        Log::Warning("Path requires at least 2 anchor points.");
        return;
    }
    perAnchorNormalsAngle.resize(anchors.size());
    // Three anchors make 7 points when open and 9 when closed.
    points_.resize(3 * anchors.size() - (closed ? 0 : 2));
    for (int i = 0; i < Count(anchors); ++i) points_[3 * i] = Confined(anchors[i], space);

    if (anchors.size() == 2) {
        PlaceControlsOfPair();
        return;
    }
    // An open path's ends lack a neighbour, and wrapping would pull in the opposite end. They are
    // left to PlaceEndControls, which reads the controls placed here.
    const int ends = closed ? 0 : 1;
    for (int i = ends; i < Count(anchors) - ends; ++i) PlaceControlsAround(3 * i);
    if (!closed) PlaceEndControls();
}

BezierSegment BezierPath::Segment(int index) const {
    const int first = 3 * index;
    return {{points_[first], points_[first + 1], points_[first + 2], points_[Wrapped(first + 3)]}};
}

float BezierPath::TwistAt(int anchor) const {
    const int index = WrapIndex(anchor, AnchorCount());
    return globalNormalsAngle + (index < Count(perAnchorNormalsAngle) ? perAnchorNormalsAngle[index] : 0);
}

// Both controls lie on one line through the anchor, so the curve passes it without a kink. With
// the neighbours at -10 and 5 and the anchor at 0, they land at -3 and 1.5.
void BezierPath::PlaceControlsAround(int anchorIndex) {
    const Vec3 anchor = points_[anchorIndex];
    const Vec3 toPrevious = points_[Wrapped(anchorIndex - 3)] - anchor;
    const Vec3 toNext = points_[Wrapped(anchorIndex + 3)] - anchor;
    const Vec3 backward = Normalized(Normalized(toPrevious) - Normalized(toNext)) * kAutoControlLength;
    points_[Wrapped(anchorIndex - 1)] = anchor + backward * Length(toPrevious);
    points_[anchorIndex + 1] = anchor - backward * Length(toNext);
}

void BezierPath::PlaceEndControls() {
    const int last = Count(points_) - 1;
    points_[1] = (points_[0] + points_[2]) * 0.5f;
    points_[last - 1] = (points_[last] + points_[last - 2]) * 0.5f;
}

void BezierPath::PlaceControlsOfPair() {
    const Vec3 a = points_[0], b = points_[3];
    if (!closed_) {
        points_ = {a, Lerp(a, b, 0.25f), Lerp(b, a, 0.25f), b};
        return;
    }
    // Two curves that bulge to opposite sides make an oval.
    const Vec3 side = Cross(b - a, space_ == PathSpace::xy ? kForward : kUp) * 0.5f;
    points_ = {a, a + side, b + side, b, b - side, a - side};
}

}  // namespace Tarvo
