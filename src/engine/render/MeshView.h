#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Tarvo {

/// Shows a mesh at its object's pose. Every field may be changed at any time.
class MeshView : public Drawable {
public:
    MeshView() = default;
    explicit MeshView(MeshPtr shape, Material look = {}) : mesh(std::move(shape)), material(std::move(look)) {}
    MeshView(MeshPtr shape, Color color) : mesh(std::move(shape)), material{.color = color} {}

    MeshPtr mesh;
    Material material;
    /// For the mesh's second, third, ... part. A part that has none takes `material`.
    std::vector<Material> moreMaterials;

    const Material& MaterialOf(int part) const {
        return part > 0 && part <= Count(moreMaterials) ? moreMaterials[part - 1] : material;
    }

    /// A box round the mesh where it is drawn; empty without a mesh.
    virtual Bounds WorldBounds() const;

    void Draw(DrawList& list) override;
};

}  // namespace Tarvo
