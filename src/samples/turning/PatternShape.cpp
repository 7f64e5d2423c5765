/*
 * Reads a level's profile from a JSON asset, keeps the current one in a service, and makes a flat
 * mesh of it. The stored points stay raw; scale and offset are applied on request.
 */
#include "samples/turning/PatternShape.h"

#include <fmt/format.h>

#include "engine/core/Service.h"
#include "engine/storage/Assets.h"

namespace TurningSample {

std::optional<PatternShape>& PatternShape::Current() {
    return Service<std::optional<PatternShape>>();
}

std::optional<PatternShape> PatternShape::Load(std::string_view resource) {
    const std::string path = fmt::format("turning/{}.json", resource);
    if (!Assets::Exists(path)) return std::nullopt;
    const Json file = Assets::LoadJson(path);
    PatternShape shape;
    if (file.Has("offset")) shape.offset = file["offset"].Vec2();
    if (file.Has("scale")) shape.scale = file["scale"].Vec2();
    for (const Json& point : file["points"].Items()) shape.points.push_back(point.Vec2());
    // Workpiece reads the first and last point of its profile, so an empty one must not get
    // through.
    if (shape.points.empty()) file.Reject("a pattern needs at least one point");
    return shape;
}

MeshPtr PatternShape::BuildMeshFromShape(const PatternShape& shape) {
    MeshData mesh;
    for (const Vec2& point : shape.TransformedPoints()) {
        const auto k = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({.position = {point.x, point.y, 0}});
        mesh.vertices.push_back({.position = {point.x, -point.y, 0}});
        // Vertex k is the upper one of this point and k + 1 its mirror image. For k = 2 the
        // triangles are 0, 2, 1 and 1, 2, 3.
        if (k > 0) mesh.indices.insert(mesh.indices.end(), {k - 2, k, k - 1, k - 1, k, k + 1});
    }
    return MakeMesh(std::move(mesh));
}

std::vector<Vec2> PatternShape::TransformedPoints() const {
    std::vector<Vec2> transformed = points;
    // Scale comes first, so the offset is not scaled.
    for (Vec2& point : transformed) point = point * scale + offset;
    return transformed;
}

}  // namespace TurningSample
