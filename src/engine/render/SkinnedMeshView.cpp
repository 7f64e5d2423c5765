/*
 * Bends a mesh with one matrix per bone, the bone's draw matrix times its bind pose, which takes
 * vertices from the mesh's space straight to the world. Pose() refreshes these matrices in a
 * shared member, so it has to run before anything reads them. Draw passes them on to the draw
 * list, while Posed applies them to the vertices itself.
 */
#include "engine/render/SkinnedMeshView.h"

#include "engine/core/Error.h"
#include "engine/render/DrawList.h"

namespace Tarvo {

SkinnedMeshView& SkinnedMeshView::Bind(std::vector<Ref<Object>> skeleton) {
    bones = std::move(skeleton);
    bindPoses.clear();
    // Leads from the mesh's space through the world into the bone's. Until a bone moves, its
    // matrix times this one gives the object's own matrix, so the mesh stands unbent.
    for (const Ref<Object>& bone : bones)
        bindPoses.push_back(glm::inverse(bone->WorldMatrix()) * Owner().WorldMatrix());
    return *this;
}

MeshData SkinnedMeshView::Posed() const {
    if (!mesh) return {};
    MeshData posed = mesh->Data();
    const std::vector<SkinWeights> skin = std::exchange(posed.skin, {});
    if (bones.empty()) return posed;

    Pose();
    // The bone matrices end in the world, so the object's own pose has to be taken off again.
    const Mat4 toLocal = glm::inverse(Owner().DrawMatrix());
    for (std::size_t i = 0; i < skin.size(); ++i) {
        Mat4 blend(0);
        for (int k = 0; k < 4; ++k) {
            // The bone number of an unweighted slot is never looked up. BoneBounds skips such
            // slots too, so the check in Pose() covers the bones used here.
            if (skin[i].weights[k] > 0) blend += matrices_[skin[i].bones[k]] * skin[i].weights[k];
        }
        const Mat4 matrix = toLocal * blend;
        Vertex& vertex = posed.vertices[i];
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(TransformVector(matrix, vertex.normal));
    }
    return posed;
}

Bounds SkinnedMeshView::WorldBounds() const {
    if (!mesh || bones.empty()) return MeshView::WorldBounds();
    Pose();
    return BoundsOfPose();
}

void SkinnedMeshView::Draw(DrawList& list) {
    if (!mesh || bones.empty()) return MeshView::Draw(list);
    Pose();
    const Bounds bounds = BoundsOfPose();
    for (int part = 0; part < mesh->Data().PartCount(); ++part) {
        list.AddSkinned(mesh, MaterialOf(part), matrices_, bounds, part);
    }
}

void SkinnedMeshView::Pose() const {
    // BoneBounds ends at the highest bone in use, so a mesh that uses bone 7 needs at least 8
    // bones. This keeps later lookups in `matrices_` within range.
    if (bindPoses.size() != bones.size() || mesh->BoneBounds().size() > bones.size()) {
        Fail("the skinned mesh of '{}' uses {} bones, but has {} bones and {} bind poses", Owner().name,
             mesh->BoneBounds().size(), bones.size(), bindPoses.size());
    }
    matrices_.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Object* bone = bones[i].Get();
        // The object's matrix already starts from the mesh's space, so it takes no bind pose.
        matrices_[i] = bone ? bone->DrawMatrix() * bindPoses[i] : Owner().DrawMatrix();
    }
}

Bounds SkinnedMeshView::BoundsOfPose() const {
    Bounds bounds;
    const std::vector<Bounds>& carried = mesh->BoneBounds();
    for (std::size_t i = 0; i < carried.size(); ++i) {
        // A bent vertex is a weighted mean of its places under its bones. Each place lies in that
        // bone's moved box, so a box round them all holds the vertex.
        if (!carried[i].IsEmpty()) bounds.Include(carried[i].Transformed(matrices_[i]));
    }
    return bounds;
}

}  // namespace Tarvo
