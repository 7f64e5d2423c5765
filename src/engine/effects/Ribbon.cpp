/*
 * Builds flat strips that face the camera from points collected since the last draw. AddPoint
 * gathers them, split into strokes by a flag on the first point of each. Draw rebuilds one mesh
 * from all the strokes and then empties the list, so the points must be added again for each draw.
 */
#include "engine/effects/Ribbon.h"

#include <utility>

namespace Tarvo {
namespace {

constexpr float kSamePlace = 1e-4f;
constexpr int kCapSteps = 3;
constexpr float kLongestMitre = 2.5f;  ///< In widths.

void AddRung(MeshData& data, Vertex middle, Vec3 halfAcross, bool joined) {
    const auto next = static_cast<std::uint32_t>(data.vertices.size());
    // Two triangles tie this rung to the two vertices before it: with next = 4 they are 2, 3, 5
    // and 2, 5, 4.
    if (joined) data.indices.insert(data.indices.end(), {next - 2, next - 1, next + 1, next - 2, next + 1, next});
    data.vertices.push_back({middle.position - halfAcross, middle.normal, {middle.uv.x, 0}, middle.color});
    data.vertices.push_back({middle.position + halfAcross, middle.normal, {middle.uv.x, 1}, middle.color});
}

}  // namespace

void Ribbon::AddPoint(Vec3 position, float width, Color color) {
    // The first point of a stroke is kept wherever it lies, and back() isn't read for it, as the
    // list may be empty.
    if (!breaking_ && Distance(points_.back().position, position) < kSamePlace) return;
    points_.push_back({position, width, color, std::exchange(breaking_, false)});
}

void Ribbon::Draw(DrawList& list, const Material& material) {
    if (Count(points_) >= 2) {
        if (!mesh_) mesh_ = MakeMesh();
        mesh_->Edit([&](MeshData& data) {
            data.vertices.clear();
            data.indices.clear();
            for (auto first = points_.begin(); first != points_.end();) {
                // The search starts one further on, because the first point carries the flag
                // itself.
                const auto end = std::ranges::find_if(first + 1, points_.end(), &Point::startsStroke);
                if (end - first >= 2) AddStroke(data, {first, end}, list.Eye());
                first = end;
            }
        });
        // Strokes of a single point add nothing, so the mesh can still be empty here.
        if (mesh_->Data().TriangleCount() > 0) list.Add(mesh_, material, Mat4(1));
    }
    points_.clear();
    BeginStroke();
}

void Ribbon::AddStroke(MeshData& data, std::span<const Point> points, const View& eye) {
    const int last = Count(points) - 1;
    Vec3 across = eye.rotation * kRight;
    for (int i = 0; i <= last; ++i) {
        const Point& point = points[i];
        const Vec3 toEye = Normalized(eye.position - point.position);
        const auto acrossEdge = [&](int edge) {
            // The end points have one edge only and use it twice: with last = 3, edge -1 becomes 0
            // and edge 3 becomes 2.
            edge = std::clamp(edge, 0, last - 1);
            return Normalized(Cross(points[edge + 1].position - points[edge].position, toEye));
        };
        // Where it runs straight at the camera, or doubles back, it keeps the turn that it had.
        const Vec3 mean = (acrossEdge(i - 1) + acrossEdge(i)) / 2.0f;
        // The mean of two unit vectors shortens as the bend sharpens. A right angle gives 0.707,
        // so the rung is widened 1.41 times to keep the strip's width; the limit stops spikes at
        // hairpins.
        if (Length(mean) > kSamePlace) across = Normalized(mean) * std::min(1 / Length(mean), kLongestMitre);

        // This points along the stroke as the eye sees it, and is as long as half, which makes the
        // caps round.
        const Vec3 half = across * (point.width / 2), ahead = Cross(toEye, half);
        const int firstStep = i == 0 ? -kCapSteps : 0, lastStep = i == last ? kCapSteps : 0;
        for (int step = firstStep; step <= lastStep; ++step) {
            // The first point takes -80, -53.3, -26.7 and 0 degrees, the last one the reverse.
            // Stopping at 80 leaves a narrow edge, not a rung of no width.
            const float degrees = 80.0f * step / kCapSteps;
            const Vertex middle{
                point.position + ahead * SinDeg(degrees), toEye, {InverseLerp(0, last, i), 0}, point.color};
            // Only the very first rung of a stroke has step -3, so strokes are never tied to each
            // other.
            AddRung(data, middle, half * CosDeg(degrees), step > -kCapSteps);
        }
    }
}

}  // namespace Tarvo
