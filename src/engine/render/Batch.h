#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Tarvo {

/// The top three rows of a matrix, which is all that a pose needs.
using MatrixRows = std::array<Vec4, 3>;

inline MatrixRows RowsOf(const Mat4& m) {
    return {Vec4(m[0].x, m[1].x, m[2].x, m[3].x), Vec4(m[0].y, m[1].y, m[2].y, m[3].y),
            Vec4(m[0].z, m[1].z, m[2].z, m[3].z)};
}

/// What may differ between the copies in one draw call, laid out as the shaders read it.
struct Instance {
    MatrixRows matrix;
    Color color;
    float glow = 0, gloss = 0;
    float firstBone = 0;  ///< Where the bones of a skinned copy start in DrawList::Bones.
};

/// What the copies in one draw call have in common.
struct DrawState {
    const Mesh* mesh = nullptr;
    const Texture* texture = nullptr;
    const CubeTexture* reflection = nullptr;
    int part = 0;
    Vec2 uvScale{1, 1}, uvOffset;
    Blend blend = Blend::Opaque;
    bool doubleSided = false, fogged = true, skinned = false;
    bool mirrored = false;  ///< The matrices turn the triangles inside out.

    bool operator==(const DrawState&) const = default;
};

/// One draw call in the picture, and one in the shadow map. Either may be empty.
struct Batch {
    DrawState state;
    /// The owners of what `state` points to, so that a list can be drawn after its objects are gone.
    MeshPtr mesh;
    TexturePtr texture;
    CubeTexturePtr reflection;
    Slice seen, casting;  ///< Of DrawList::Instances.
};

}  // namespace Tarvo
