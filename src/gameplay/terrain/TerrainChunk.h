#pragma once

#include "engine/render/MeshView.h"

namespace Tarvo {

class DestructibleBlock;

/// Draws many blocks as one mesh: blocks are small so that cuts are cheap, and far too many to draw one by one.
class TerrainChunk final : public MeshView {
public:
    explicit TerrainChunk(const Material& look) : MeshView(MakeMesh(), look) {}

    void Adopt(DestructibleBlock& block);
    void Release(DestructibleBlock& block);
    /// The mesh is merged again once, late in the frame, however many cuts there were.
    void MarkStale() { stale_ = true; }

    void OnLateFrame() override;

private:
    std::vector<Ref<DestructibleBlock>> blocks_;
    bool stale_ = true;
};

}  // namespace Tarvo
