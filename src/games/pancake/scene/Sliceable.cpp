/*
 * Swaps a piece's mesh for two parting halves once the knife reaches it, then stops watching.
 */
#include "games/pancake/scene/Sliceable.h"

#include "engine/tweens/Tween.h"
#include "games/pancake/scene/Food.h"

namespace PancakeGame {

void Sliceable::OnFrame() {
    if (!knife_->IsActive()) return;
    const Vec3 edge = Owner().PointToLocal(knife_->Position());
    // In the piece's own space: within 0.7 of its middle sideways and 0.3 up or down.
    if (std::abs(edge.x) > kPieceWidth / 2 || std::abs(edge.y) > kPieceHeight * 1.5f) return;

    whole_->SetEnabled(false);
    AddHalf(rightHalf_, 1);
    AddHalf(leftHalf_, -1);
    SetEnabled(false);
}

void Sliceable::AddHalf(const MeshPtr& mesh, float side) {
    Object& half = Owner().AddChild("Half");
    half.Add<MeshView>(mesh, whole_->material);
    Tween::MoveLocalX(half, side * 0.22f, 0.3f).Eased(Ease::OutBack);
}

}  // namespace PancakeGame
