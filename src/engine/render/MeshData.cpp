/*
 * Merges meshes, derives normals, boxes the vertices as a whole or bone by bone, and finds the run
 * of indices that belongs to one material.
 */
#include "engine/render/MeshData.h"

namespace Tarvo {

// `partStarts` stays as it is, so the added triangles join the last part.
void MeshData::Append(const MeshData& other, const Mat4& matrix, Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to the surface when the matrix scales
    // unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Vertex& vertex : other.vertices) {
        vertices.push_back({TransformPoint(matrix, vertex.position), Normalized(normalMatrix * vertex.normal),
                            vertex.uv, vertex.color.ToColor() * tint});
    }

    // A mirroring matrix turns triangles inside out. Swapping the last two corners, so that 0, 1,
    // 2 becomes 0, 2, 1, keeps the cross product pointing out.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }

    if (skin.empty() && other.skin.empty()) return;
    // Whichever mesh lacks a skin gets default entries, full weight on bone 0, so that the skin
    // still has one entry per vertex.
    skin.resize(first);
    skin.insert(skin.end(), other.skin.begin(), other.skin.end());
    skin.resize(vertices.size());
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so large triangles sway a shared normal more
        // than slivers do.
        const Vec3 areaWeighted = Cross(b.position - a.position, c.position - a.position);
        a.normal += areaWeighted;
        b.normal += areaWeighted;
        c.normal += areaWeighted;
    }
    // Not Normalized: the sums of a small mesh fall below its threshold.
    for (Vertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        // A vertex in no triangle, or one whose sums cancel out, has no direction of its own and
        // points up.
        vertex.normal = length > 0 ? vertex.normal / length : kUp;
    }
}

Bounds MeshData::CalculateBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

std::vector<Bounds> MeshData::CalculateBoneBounds() const {
    std::vector<Bounds> bounds;
    for (std::size_t i = 0; i < std::min(skin.size(), vertices.size()); ++i) {
        for (int k = 0; k < 4; ++k) {
            if (skin[i].weights[k] <= 0) continue;
            const std::size_t bone = skin[i].bones[k];
            // The result ends at the highest bone that carries weight; unused bones below it keep
            // empty boxes.
            if (bone >= bounds.size()) bounds.resize(bone + 1);
            bounds[bone].Include(vertices[i].position);
        }
    }
    return bounds;
}

Slice MeshData::Part(int part) const {
    if (part < 0 || part >= PartCount()) return {};
    const int first = part == 0 ? 0 : static_cast<int>(partStarts[part - 1]);
    // The last part has no successor and runs to the end. With starts 6 and 12 and 18 indices,
    // part 1 is 6 to 12 and part 2 is 12 to 18.
    const int end = part == Count(partStarts) ? Count(indices) : static_cast<int>(partStarts[part]);
    // Starts that lie past the end of `indices` give a count of 0, not a negative one.
    return {first, std::max(std::min(end, Count(indices)) - first, 0)};
}

}  // namespace Tarvo
