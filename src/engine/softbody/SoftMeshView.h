#pragma once

#include "engine/render/MeshView.h"
#include "engine/softbody/SoftBody.h"

namespace Tarvo {

/// Shows a soft body as a mesh that is modelled round the unit sphere and has been through Shell::Skin. All views of
/// one mesh are drawn in one call, whatever their sizes and shapes.
class SoftMeshView final : public MeshView {
public:
    SoftMeshView(SoftBody& body, MeshPtr shape, Material look = {})
        : MeshView(std::move(shape), std::move(look)), body_(body) {}

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    Mat4 ShellToWorld() const;

    Ref<SoftBody> body_;
};

}  // namespace Tarvo
