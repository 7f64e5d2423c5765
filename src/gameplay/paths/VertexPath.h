#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "gameplay/paths/PathSampling.h"

namespace Tarvo {

/// What a lookup beyond the ends of a path does.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

/// A BezierPath as a polyline to ride on. Points, directions and rotations are in the world and follow the object that
/// carries the path; distances are in the path's own units. A lookup on a path without points is an Error.
class VertexPath {
public:
    /// Without a carrier the path's own space is the world.
    explicit VertexPath(const BezierPath& path, const Ref<Object>& carrier = nullptr);

    float length() const { return vertices_.empty() ? 0 : vertices_.back().distance; }
    bool isClosedLoop() const { return closed_; }
    const std::vector<PathVertex>& LocalVertices() const { return vertices_; }

    /// `t` is a share of the length.
    Vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// A little shorter than 1 between vertices.
    Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    /// Forward along the path and up along its normal, both times `dir` (1 or -1). On a level track along z the normal
    /// points to the right until BezierPath::globalNormalsAngle is 90.
    Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop,
                               int dir = 1) const;
    /// Looks at every vertex: find a rider's place once, then keep its distance.
    float GetClosestDistanceAlongPath(Vec3 worldPoint) const;

private:
    /// The carrier's pose as the path takes it: evenly scaled, and kept in the plane of a flat path.
    struct Frame {
        Vec3 position;
        Quat rotation = kNoRotation;
        float scale = 1;

        Vec3 ToWorld(Vec3 point) const { return position + rotation * (point * scale); }
    };

    Frame CurrentFrame() const;
    void RequirePoints() const;
    float TimeOf(float distance) const { return length() > 0 ? distance / length() : 0; }
    PathVertex Interpolate(float t, EndOfPathInstruction end) const;

    std::vector<PathVertex> vertices_;
    PathSpace space_;
    bool closed_;
    Ref<Object> carrier_;
};

}  // namespace Tarvo
