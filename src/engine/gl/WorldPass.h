#pragma once

#include <map>

#include "engine/gl/Canvas.h"
#include "engine/gl/GpuCube.h"
#include "engine/gl/GpuMesh.h"
#include "engine/gl/GpuTexture.h"
#include "engine/gl/ShaderProgram.h"
#include "engine/render/DrawList.h"

namespace Tarvo {

/// Draws the 3D part of a list: the shadow map, then opaque surfaces, the sky where they leave it, and blended ones.
class WorldPass {
public:
    WorldPass(MeshCache& meshes, TextureCache& textures, CubeCache& cubes);

    /// Leaves the canvas unresolved with the world's depth in it, depth testing on, depth writing and culling off, and
    /// blending set for premultiplied colour.
    void Draw(const DrawList& list, Canvas& canvas, glm::ivec2 size);

private:
    struct Variant {
        bool skinned = false, textured = false, reflecting = false, depthOnly = false;

        auto operator<=>(const Variant&) const = default;
    };

    void UploadBones(std::span<const MatrixRows> bones);
    void UploadSky(const Gradient& sky);
    void DrawShadowMap(const DrawList& list);
    void DrawSeen(std::span<const Batch> batches);
    void DrawSky();
    void DrawInstances(const Batch& batch, Slice instances);
    /// Compiles a variant when it is first needed.
    const ShaderProgram& Use(Variant variant);

    MeshCache& meshes_;
    TextureCache& textures_;
    CubeCache& cubes_;
    std::map<Variant, ShaderProgram> programs_;
    ShaderProgram skyProgram_;
    GlVertexArray noVertices_;
    GlBuffer frame_, instances_;
    GlTexture bones_, skyColors_, shadowMap_;
    GlFramebuffer shadowTarget_;
};

}  // namespace Tarvo
