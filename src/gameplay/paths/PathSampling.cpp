/*
 * Turns a path's curves into vertices with directions and normals. SamplePath runs its passes in a
 * fixed order: vertices with their tangents, then gaps in the tangents, then the normals, which
 * are computed from the tangents. Free paths carry a frame from vertex to vertex, close it on
 * loops and add the anchors' twists; flat ones take their normals straight from the plane.
 */
#include "gameplay/paths/PathSampling.h"

namespace Tarvo {

namespace {

constexpr float kMaxAngleError = 0.3f;  ///< Degrees.
constexpr float kMinVertexSpacing = 0.01f;
constexpr float kSamplesPerUnit = 10;
constexpr float kMaxLoopTwist = 0.1f;  ///< Degrees by which the two ends of a loop may disagree.

struct Polyline {
    std::vector<PathVertex> vertices;
    std::vector<int> anchorVertices;  ///< For each anchor, the last vertex at or before it.
};

float BendAt(Vec3 before, Vec3 point, Vec3 after) {
    return 180 - Angle(before - point, after - point);
}

// Walks the curves in small steps and keeps a sample where the path has bent enough. The bend is
// also measured from the last vertex, which catches a gentle curve whose single steps each stay
// below the limit. The last sample is kept regardless, so the polyline reaches the end of the
// path.
Polyline PlaceVertices(const BezierPath& path) {
    Vec3 previous = path.Points().front();
    Polyline line{.vertices = {{previous, path.Segment(0).TangentAt(0)}}, .anchorVertices = {0}};
    float travelled = 0;
    for (int index = 0; index < path.SegmentCount(); ++index) {
        const BezierSegment segment = path.Segment(index);
        const int divisions = std::max(1, CeilToInt(segment.EstimateLength() * kSamplesPerUnit));
        for (int i = 1; i <= divisions; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(divisions);
            const Vec3 point = segment.PointAt(t), next = segment.PointAt(t + 1 / static_cast<float>(divisions));
            const PathVertex last = line.vertices.back();
            const float error = std::max(BendAt(previous, point, next), BendAt(last.point, point, next));
            const bool isEnd = i == divisions && index == path.SegmentCount() - 1;
            // `travelled` restarts at 0 after a vertex, so the very next sample is passed over
            // unless it is the last.
            if (isEnd || (error > kMaxAngleError && travelled >= kMinVertexSpacing)) {
                line.vertices.push_back({point, segment.TangentAt(t), {}, last.distance + Distance(last.point, point)});
                travelled = 0;
            } else {
                travelled += Distance(previous, point);
            }
            previous = point;
        }
        line.anchorVertices.push_back(Count(line.vertices) - 1);
    }
    return line;
}

/// Where anchors coincide the curve has no direction, and keeps the one it came with.
void FillMissingTangents(std::vector<PathVertex>& vertices) {
    const auto first = std::ranges::find_if(vertices, [](const PathVertex& vertex) { return vertex.tangent != kZero; });
    Vec3 known = first == vertices.end() ? kForward : first->tangent;
    for (PathVertex& vertex : vertices) {
        if (vertex.tangent == kZero) vertex.tangent = known;
        known = vertex.tangent;
    }
}

// A level track has no height, so its up is kUp; a path drawn in the xy plane has no depth and
// gets kBack.
Vec3 UpOf(const std::vector<PathVertex>& vertices) {
    Bounds bounds;
    for (const PathVertex& vertex : vertices) bounds.Include(vertex.point);
    return bounds.Size().z > bounds.Size().y ? kUp : kBack;
}

/// Double reflection: the frame that twists least on its way along the path.
void CarryNormals(std::vector<PathVertex>& vertices) {
    Vec3 axis = UpOf(vertices);
    if (Normalized(Cross(axis, vertices[0].tangent)) == kZero) axis = Perpendicular(vertices[0].tangent);
    vertices[0].normal = Normalized(Cross(axis, vertices[0].tangent));
    for (int i = 1; i < Count(vertices); ++i) {
        const PathVertex& before = vertices[i - 1];
        PathVertex& vertex = vertices[i];
        const Vec3 step = Normalized(vertex.point - before.point);
        // This mirror takes the reflected tangent onto the real one, so the two reflections amount
        // to a rotation that carries the axis along with the tangent. On a straight stretch they
        // cancel out.
        const Vec3 mirror = Normalized(vertex.tangent - Reflect(before.tangent, step));
        axis = Reflect(Reflect(axis, step), mirror);
        vertex.normal = Normalized(Cross(axis, vertex.tangent));
    }
}

void Twist(PathVertex& vertex, float degrees) {
    vertex.normal = AngleAxis(degrees, vertex.tangent) * vertex.normal;
}

// The last vertex of a loop lies on the first, so their normals must agree. The error is spread
// out: with 20 degrees over 101 vertices, each turns 0.2 more than the one before, and the last
// turns by all 20.
void MatchEndsOfLoop(std::vector<PathVertex>& vertices) {
    const float mismatch = SignedAngle(vertices.back().normal, vertices[0].normal, vertices[0].tangent);
    if (std::abs(mismatch) <= kMaxLoopTwist) return;
    const float perVertex = mismatch / static_cast<float>(Count(vertices) - 1);
    for (int i = 1; i < Count(vertices); ++i) Twist(vertices[i], perVertex * static_cast<float>(i));
}

void ApplyAnchorTwists(Polyline& line, const BezierPath& path) {
    for (int segment = 0; segment < path.SegmentCount(); ++segment) {
        const int first = line.anchorVertices[segment];
        // The vertex where the next segment starts is left to that segment, so it is not twisted
        // twice; the last segment has no successor and includes its end.
        const int count = line.anchorVertices[segment + 1] - first + (segment == path.SegmentCount() - 1 ? 1 : 0);
        const float start = path.TwistAt(segment), turn = SignedDegrees(path.TwistAt(segment + 1) - start);
        for (int i = 0; i < count; ++i) {
            Twist(line.vertices[first + i],
                  start + turn * InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i)));
        }
    }
}

}  // namespace

std::vector<PathVertex> SamplePath(const BezierPath& path) {
    if (path.Points().empty()) return {};
    Polyline line = PlaceVertices(path);
    FillMissingTangents(line.vertices);
    if (path.Space() == PathSpace::xyz) {
        CarryNormals(line.vertices);
        if (path.IsClosed()) MatchEndsOfLoop(line.vertices);
        // TwistAt wraps round, so the two ends of a loop get the same twist, whole turns aside,
        // and stay matched.
        ApplyAnchorTwists(line, path);
    } else {
        const Vec3 up = path.Space() == PathSpace::xz ? kUp : kBack;
        for (PathVertex& vertex : line.vertices) vertex.normal = Cross(up, vertex.tangent);
    }
    if (path.flipNormals) {
        for (PathVertex& vertex : line.vertices) vertex.normal = -vertex.normal;
    }
    // A plain return would copy here, since a member of a local is not moved by itself.
    return std::move(line.vertices);
}

}  // namespace Tarvo
