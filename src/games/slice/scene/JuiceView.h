#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace SliceGame {
using namespace Tarvo;

/// Draws the WaterSpawner's beads as flat discs that overlap into one body of juice, with a rim of froth behind it.
class JuiceView final : public Drawable {
public:
    explicit JuiceView(Color color) : color_(color) {}

    void Draw(DrawList& list) override;

private:
    Color color_;
    MeshPtr mesh_ = MakeMesh();
};

}  // namespace SliceGame
