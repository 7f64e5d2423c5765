#pragma once

#include "engine/render/MeshView.h"

namespace PancakeGame {
using namespace Tarvo;

/// Shows a piece as two halves that part once the knife has come down through it. Its collider stays whole.
class Sliceable final : public Component {
public:
    Sliceable(Object& knife, MeshView& whole, MeshPtr rightHalf, MeshPtr leftHalf)
        : knife_(knife), whole_(whole), rightHalf_(std::move(rightHalf)), leftHalf_(std::move(leftHalf)) {}

    void OnFrame() override;

private:
    void AddHalf(const MeshPtr& mesh, float side);

    Ref<Object> knife_;
    Ref<MeshView> whole_;
    MeshPtr rightHalf_, leftHalf_;
};

}  // namespace PancakeGame
