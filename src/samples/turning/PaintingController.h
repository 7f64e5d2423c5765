#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/PaintTexture.h"
#include "engine/scene/Object.h"

namespace TurningSample {

using namespace Tarvo;

/// Owns the paint of the MeshView on its object.
class PaintingController final : public Component {
public:
    PaintTexturePtr mainTexture;
    int textureSize = 1024;
    MeshPtr mesh;  ///< The view's, from the start of the scene on.

    /// Draws the mesh in texture space, and the brush where it lies over it.
    void RenderUVSpace(Brush brush);
    void ResetState();
    /// Takes the texture over, unless it is null.
    void SetTexture(PaintTexturePtr texture);
    PaintTexturePtr GetCopyTexture() const;

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowPaint();
};

}  // namespace TurningSample
