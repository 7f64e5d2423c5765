#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Tarvo {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;  ///< (0, 0) is the texture's lower left.
    Color8 color;
};

/// The bones that carry one vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// A run of consecutive elements of an array.
struct Slice {
    int first = 0, count = 0;
};

/// Triangles in memory. Seen from outside, a triangle (a, b, c) runs clockwise: Cross(b - a, c - a) points out.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the second, third, ... material takes over. Empty for a mesh of one material.
    std::vector<std::uint32_t> partStarts;
    /// Empty, or one entry per vertex.
    std::vector<SkinWeights> skin;

    /// Adds another mesh, placed by `matrix` and with its colours multiplied by `tint`.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1), Color tint = kWhite);
    /// Smooth across the triangles that share a vertex.
    void RecalculateNormals();
    Bounds CalculateBounds() const;
    std::vector<Bounds> CalculateBoneBounds() const;
    int TriangleCount() const { return Count(indices) / 3; }
    int PartCount() const { return Count(partStarts) + 1; }
    /// The part's share of `indices`; empty if there is no such part.
    Slice Part(int part) const;
};

}  // namespace Tarvo
