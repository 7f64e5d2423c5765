#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace Tarvo {

/// Free in space, or confined to a plane.
enum class PathSpace { xyz, xy, xz };

/// One cubic curve: an anchor, two controls and an anchor.
struct BezierSegment {
    std::array<Vec3, 4> points;

    /// `t` is clamped to [0, 1].
    Vec3 PointAt(float t) const;
    /// Of unit length, or zero where the curve stands still.
    Vec3 TangentAt(float t) const;
    /// Generous: it only decides how finely the curve is sampled.
    float EstimateLength() const;
};

/// A smooth chain of cubic curves through anchor points, with its controls placed automatically.
class BezierPath {
public:
    /// Fewer than two anchors give a warning and a path without points.
    explicit BezierPath(std::vector<Vec3> anchors, bool closed = false, PathSpace space = PathSpace::xyz);

    /// Degrees of twist about the path at each anchor; missing entries count as 0. Only `xyz` paths twist.
    std::vector<float> perAnchorNormalsAngle;
    float globalNormalsAngle = 0;  ///< Added at every anchor.
    bool flipNormals = false;

    /// Anchor k is at 3k, with controls between. A closed path ends with the two controls that lead back to the start.
    const std::vector<Vec3>& Points() const { return points_; }
    bool IsClosed() const { return closed_; }
    PathSpace Space() const { return space_; }

    int AnchorCount() const { return (Count(points_) + 2) / 3; }
    int SegmentCount() const { return Count(points_) / 3; }
    BezierSegment Segment(int index) const;
    /// The whole twist at an anchor, in degrees. The index wraps round.
    float TwistAt(int anchor) const;

private:
    int Wrapped(int index) const { return WrapIndex(index, Count(points_)); }
    void PlaceControlsAround(int anchorIndex);
    void PlaceEndControls();
    void PlaceControlsOfPair();

    std::vector<Vec3> points_;
    bool closed_;
    PathSpace space_;
};

}  // namespace Tarvo
