/*
 * Submits each part of the mesh as a draw of its own, with that part's material, and boxes the
 * mesh at the same draw pose.
 */
#include "engine/render/MeshView.h"

#include "engine/render/DrawList.h"

namespace Tarvo {

Bounds MeshView::WorldBounds() const {
    if (!mesh || mesh->LocalBounds().IsEmpty()) return {};
    return mesh->LocalBounds().Transformed(Owner().DrawMatrix());
}

void MeshView::Draw(DrawList& list) {
    if (!mesh) return;
    const Mat4& matrix = Owner().DrawMatrix();
    for (int part = 0; part < mesh->Data().PartCount(); ++part) list.Add(mesh, MaterialOf(part), matrix, part);
}

}  // namespace Tarvo
