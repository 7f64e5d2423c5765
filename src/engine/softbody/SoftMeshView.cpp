#include "engine/softbody/SoftMeshView.h"

#include "engine/render/DrawList.h"

namespace Tarvo {

Mat4 SoftMeshView::ShellToWorld() const {
    return Owner().DrawMatrix() * PoseMatrix(kZero, kNoRotation, Vec3(body_->Radius()));
}

Bounds SoftMeshView::WorldBounds() const {
    if (!mesh) return {};
    Bounds bounds = mesh->LocalBounds().Transformed(Mat4(body_->Surface().Stretch()));
    for (const Vec3& particle : body_->Surface().Positions()) bounds.Include(particle);
    return bounds.Transformed(ShellToWorld());
}

void SoftMeshView::Draw(DrawList& list) {
    if (!mesh) return;
    // Each particle is a bone: the stretch of the whole, which is smooth, plus how far that particle strays from it.
    const Shell& shell = body_->Surface();
    const glm::mat3 stretch = shell.Stretch();
    const Mat4 toWorld = ShellToWorld();
    std::array<Mat4, Shell::kParticles> bones;
    for (int i = 0; i < Shell::kParticles; ++i) {
        Mat4 bone(stretch);
        bone[3] = Vec4(shell.Positions()[i] - stretch * Shell::Rest()[i], 1);
        bones[i] = toWorld * bone;
    }
    const Bounds bounds = WorldBounds();
    for (int part = 0; part < mesh->Data().PartCount(); ++part) {
        list.AddSkinned(mesh, MaterialOf(part), bones, bounds, part);
    }
}

}  // namespace Tarvo
