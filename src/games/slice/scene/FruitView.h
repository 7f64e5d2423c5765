#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace SliceGame {
using namespace Tarvo;

/// Draws every Sliceable as a thick slab. No two have the same shape, so they are merged to share one draw call.
class FruitView final : public Drawable {
public:
    void Draw(DrawList& list) override;

private:
    MeshPtr mesh_ = MakeMesh();
};

}  // namespace SliceGame
