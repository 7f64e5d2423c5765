#pragma once

#include <memory>

#include "engine/render/MeshData.h"

namespace Tarvo {

/// Triangles that can be drawn. All objects that share one Mesh are drawn in one call, so make each mesh once:
///
///     static const MeshPtr tree = MakeMesh(TreeShape());
class Mesh {
public:
    explicit Mesh(MeshData data = {}) { Replace(std::move(data)); }

    const MeshData& Data() const { return data_; }
    const Bounds& LocalBounds() const { return bounds_; }
    /// For each bone, the box round the vertices that it carries.
    const std::vector<Bounds>& BoneBounds() const { return boneBounds_; }
    /// Rises with every change; the renderer uploads the mesh again when it has.
    std::uint32_t Version() const { return version_; }

    void Replace(MeshData data) {
        Edit([&](MeshData& mine) { mine = std::move(data); });
    }

    /// Changes the data in place, which keeps its memory: for meshes that are rebuilt every frame.
    void Edit(const auto& change) {
        change(data_);
        Changed(data_.CalculateBounds());
    }
    /// As Edit, for a caller that already knows the box round the new vertices: a merge of many parts.
    void Edit(const auto& change, const Bounds& bounds) {
        change(data_);
        Changed(bounds);
    }

private:
    void Changed(const Bounds& bounds) {
        bounds_ = bounds;
        boneBounds_ = data_.CalculateBoneBounds();
        ++version_;
    }

    MeshData data_;
    Bounds bounds_;
    std::vector<Bounds> boneBounds_;
    std::uint32_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

inline MeshPtr MakeMesh(MeshData data = {}) {
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace Tarvo
