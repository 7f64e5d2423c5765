#pragma once

#include "engine/gl/GlObject.h"
#include "engine/gl/GpuCache.h"
#include "engine/render/Mesh.h"

namespace Tarvo {

class GpuMesh {
public:
    void Upload(const Mesh& source);
    /// Draws some of the indices once for each of some of the Instances in `instanceBuffer`.
    void Draw(Slice indices, unsigned instanceBuffer, Slice instances) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_, indices_, skin_;
    bool uploaded_ = false;
};

using MeshCache = GpuCache<Mesh, GpuMesh>;

}  // namespace Tarvo
