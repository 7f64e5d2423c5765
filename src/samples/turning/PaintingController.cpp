/*
 * Collects brush stamps in a paint texture that the view's material shows. OnCreate makes the
 * texture, and OnStart fetches the mesh that stamps need.
 */
#include "samples/turning/PaintingController.h"

#include "engine/render/MeshView.h"

namespace TurningSample {
namespace {

constexpr Color kUnpainted = kWhite.WithAlpha(0);

}  // namespace

void PaintingController::OnCreate() {
    mainTexture = std::make_shared<PaintTexture>(textureSize, kUnpainted);
}

void PaintingController::OnStart() {
    mesh = Owner().Get<MeshView>()->mesh;
    ShowPaint();
}

void PaintingController::RenderUVSpace(Brush brush) {
    // Until OnStart has set the mesh, stamps are dropped.
    if (mesh) mainTexture->Add(Stamp(mesh->Data(), std::move(brush)));
}

void PaintingController::ResetState() {
    mainTexture->Clear(kUnpainted);
}

void PaintingController::SetTexture(PaintTexturePtr texture) {
    if (!texture) return;
    mainTexture = std::move(texture);
    // The material keeps its own pointer, and without this it would go on showing the old texture.
    ShowPaint();
}

PaintTexturePtr PaintingController::GetCopyTexture() const {
    return std::make_shared<PaintTexture>(*mainTexture);
}

void PaintingController::ShowPaint() {
    Owner().Get<MeshView>()->material.paint = mainTexture;
}

}  // namespace TurningSample
