#pragma once

#include "engine/render/MeshView.h"

namespace Tarvo {

/// A mesh that bends with other objects, its bones. All views of one mesh are drawn in one call, whatever their poses.
/// Without bones it is a plain MeshView.
class SkinnedMeshView : public MeshView {
public:
    using MeshView::MeshView;

    /// What the numbers in MeshData::skin stand for. What a destroyed bone carried goes with this object.
    std::vector<Ref<Object>> bones;
    /// For each bone, from the mesh's space to the bone's own, in the pose in which the mesh was modelled.
    std::vector<Mat4> bindPoses;

    /// Takes these bones, which must now stand as the mesh was modelled, relative to this object.
    SkinnedMeshView& Bind(std::vector<Ref<Object>> skeleton);

    /// The mesh as it is bent now, in this object's space and without its skin.
    MeshData Posed() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    /// Brings `matrices_` up to date.
    void Pose() const;
    Bounds BoundsOfPose() const;

    mutable std::vector<Mat4> matrices_;
};

}  // namespace Tarvo
