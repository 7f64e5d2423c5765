#pragma once

#include <string_view>

/// The GLSL that draws the 3D world. Each WorldPass::Variant defines the macros that it needs, such as SKINNED.
namespace Tarvo::WorldShaders {

/// The start of both stages: FrameUniforms as GLSL sees it.
extern const std::string_view kFrameBlock;

extern const std::string_view kMeshVertex;
extern const std::string_view kSkyVertex;

/// The start of the mesh's and the sky's fragment shaders.
extern const std::string_view kSkyFunctions;
extern const std::string_view kMeshFragment;
extern const std::string_view kSkyFragment;
extern const std::string_view kDepthFragment;

}  // namespace Tarvo::WorldShaders
