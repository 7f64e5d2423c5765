/*
 * Draws the 3D part of a draw list into a canvas. Draw uploads the data that all batches share,
 * fills the shadow map if the list has shadows, and then paints opaque batches, sky and blended
 * batches in that order. Mesh programs come from Use, which builds one per combination of
 * features, and Link gives them all the same texture units and frame block. Bones, sky colours and
 * shadow map can therefore stay bound while programs change.
 */
#include "engine/gl/WorldPass.h"

#include <string>

#include "engine/gl/FrameUniforms.h"
#include "engine/gl/Gl.h"
#include "engine/gl/WorldShaders.h"

namespace Tarvo {
namespace {

enum Unit { kImageUnit, kShadowUnit, kBoneUnit, kSkyUnit, kReflectionUnit };
constexpr unsigned kFrameBinding = 0;
constexpr int kBonesPerRow = 256;

// The defines go into the text shared by both stages, so vertex and fragment agree on their inputs
// and outputs. Units are set here once, because a program keeps its uniforms. They must differ,
// since GL refuses to draw when samplers of different types point to one unit.
ShaderProgram Link(std::string_view vertex, std::string_view fragment, const std::string& defines = {}) {
    ShaderProgram program(vertex, fragment, defines + std::string(WorldShaders::kFrameBlock));
    program.Use();
    program.BindBlock("Frame", kFrameBinding);
    program.Set("image", kImageUnit);
    program.Set("shadowMap", kShadowUnit);
    program.Set("bones", kBoneUnit);
    program.Set("skyColors", kSkyUnit);
    program.Set("reflection", kReflectionUnit);
    return program;
}

std::string WithSky(std::string_view fragment) {
    return std::string(WorldShaders::kSkyFunctions).append(fragment);
}

}  // namespace

WorldPass::WorldPass(MeshCache& meshes, TextureCache& textures, CubeCache& cubes)
    : meshes_(meshes),
      textures_(textures),
      cubes_(cubes),
      skyProgram_(Link(WorldShaders::kSkyVertex, WithSky(WorldShaders::kSkyFragment))) {
    BindTexture(kBoneUnit, bones_);
    // OpenGL ES 3.0 cannot filter 32-bit float textures, so with linear sampling this one would
    // count as incomplete.
    SetSampling(GL_NEAREST, GL_NEAREST);
    BindTexture(kSkyUnit, skyColors_);
    SetSampling(GL_LINEAR, GL_LINEAR);

    BindTexture(kShadowUnit, shadowMap_);
    SetSampling(GL_LINEAR, GL_LINEAR);
    // With comparison on, a lookup returns how much of the map lies no nearer than the given
    // depth, and linear sampling blends four such answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowFit::kMapSize, ShadowFit::kMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
}

void WorldPass::Draw(const DrawList& list, Canvas& canvas, glm::ivec2 size) {
    FillBuffer(GL_UNIFORM_BUFFER, frame_, std::array{FrameUniforms(list, size)}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frame_);
    FillBuffer(GL_ARRAY_BUFFER, instances_, list.Batches().Instances(), GL_STREAM_DRAW);
    UploadBones(list.Bones());
    UploadSky(list.Surroundings().sky);

    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, equal to the cleared depth, so a strict less-than would reject it.
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask, and the previous Draw left it off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // This has to come before canvas.Begin, as it switches framebuffer and viewport. Without
    // shadows the map keeps its old content, and the shader's distance fade treats what is in
    // front of the eye as sunlit.
    if (list.Shadows().distance > 0) DrawShadowMap(list);

    canvas.Begin(size);
    const Color background = list.background.value_or(kBlack);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    BindTexture(kShadowUnit, shadowMap_);
    DrawSeen(list.Batches().Opaque());

    glDepthMask(GL_FALSE);
    // After the opaque batches the sky fills only the pixels they left, and blended batches can
    // then lie over it.
    if (!list.background) DrawSky();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawSeen(list.Batches().Blended());
}

void WorldPass::UploadBones(std::span<const MatrixRows> bones) {
    if (bones.empty()) return;
    constexpr int kTexelsPerBone = std::tuple_size_v<MatrixRows>;
    // Rounds up: 300 bones need (300 + 255) / 256 = 2 rows, the second holding 44 bones.
    const int rows = (Count(bones) + kBonesPerRow - 1) / kBonesPerRow;
    BindTexture(kBoneUnit, bones_);
    // The storage is made without data and filled row by row, because uploading full rows at once
    // would read past the end of `bones` when the last row is partly used.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesPerRow * kTexelsPerBone, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    for (int row = 0; row < rows; ++row) {
        const int first = row * kBonesPerRow;
        const int texels = std::min(Count(bones) - first, kBonesPerRow) * kTexelsPerBone;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texels, 1, GL_RGBA, GL_FLOAT, &bones[first]);
    }
}

void WorldPass::UploadSky(const Gradient& sky) {
    // A texture needs at least one texel, so a sky without colours becomes plain white.
    const std::span<const Color> colors = sky.colors.empty() ? std::span(&kWhite, 1) : std::span(sky.colors);
    BindTexture(kSkyUnit, skyColors_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, Count(colors), 1, 0, GL_RGBA, GL_FLOAT, colors.data());
}

void WorldPass::DrawShadowMap(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
    glViewport(0, 0, ShadowFit::kMapSize, ShadowFit::kMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more on slanted triangles, so that
    // surfaces do not shadow themselves.
    glPolygonOffset(1, 2);
    for (const Batch& batch : list.Batches().Opaque()) {
        if (batch.casting.count == 0) continue;
        // Only skinning changes where a surface lies, so textured and reflecting batches share the
        // same depth programs.
        Use({.skinned = batch.state.skinned, .depthOnly = true});
        DrawInstances(batch, batch.casting);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::DrawSeen(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        if (batch.seen.count == 0) continue;
        const DrawState& state = batch.state;
        const ShaderProgram& program = Use({.skinned = state.skinned,
                                            .textured = batch.texture != nullptr,
                                            .reflecting = batch.reflection != nullptr});
        // Programs are shared between batches and keep old values, so these are set again for each
        // batch.
        program.Set("fogged", state.fogged ? 1.0f : 0.0f);
        program.Set("blend", static_cast<int>(state.blend));
        if (batch.texture) {
            textures_.Get(batch.texture).Bind(kImageUnit);
            program.Set("uvTransform", Vec4(state.uvScale, state.uvOffset));
        }
        if (batch.reflection) cubes_.Get(batch.reflection).Bind(kReflectionUnit);
        SetCapability(GL_CULL_FACE, !state.doubleSided);
        // A mirroring transform reverses the winding. This matters for double-sided batches too,
        // since the shader turns the normal by gl_FrontFacing.
        glFrontFace(state.mirrored ? GL_CCW : GL_CW);
        DrawInstances(batch, batch.seen);
    }
    glDisable(GL_CULL_FACE);
}

void WorldPass::DrawSky() {
    skyProgram_.Use();
    // The sky's corners come from gl_VertexID alone, so the vertex array has no attributes.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldPass::DrawInstances(const Batch& batch, Slice instances) {
    meshes_.Get(batch.mesh).Draw(batch.mesh->Data().Part(batch.state.part), instances_, instances);
}

// The reference stays valid when more variants are added, because a map never moves its elements.
// The program is also left in use, so callers can set uniforms at once.
const ShaderProgram& WorldPass::Use(Variant variant) {
    auto found = programs_.find(variant);
    if (found == programs_.end()) {
        std::string defines;
        if (variant.skinned) defines += "#define SKINNED\n";
        if (variant.textured) defines += "#define TEXTURED\n";
        if (variant.reflecting) defines += "#define REFLECTING\n";
        if (variant.depthOnly) defines += "#define DEPTH_ONLY\n";
        const std::string fragment =
            variant.depthOnly ? std::string(WorldShaders::kDepthFragment) : WithSky(WorldShaders::kMeshFragment);
        found = programs_.emplace(variant, Link(WorldShaders::kMeshVertex, fragment, defines)).first;
    }
    found->second.Use();
    return found->second;
}

}  // namespace Tarvo
