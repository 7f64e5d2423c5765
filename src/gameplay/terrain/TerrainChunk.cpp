/*
 * Joins the geometry of many blocks into one mesh. Adopting or releasing a block only sets a flag,
 * and the late frame does the merging if the flag is up. The merge reads the blocks as they are at
 * that moment, so a block whose geometry changes has to mark its chunk stale or the old shape
 * stays on screen.
 */
#include "gameplay/terrain/TerrainChunk.h"

#include <utility>

#include "gameplay/terrain/DestructibleBlock.h"

namespace Tarvo {

void TerrainChunk::Adopt(DestructibleBlock& block) {
    blocks_.emplace_back(block);
    MarkStale();
}

void TerrainChunk::Release(DestructibleBlock& block) {
    std::erase(blocks_, Ref(block));
    MarkStale();
}

void TerrainChunk::OnLateFrame() {
    if (!std::exchange(stale_, false)) return;
    // The blocks know their own bounds, which spares a pass over every vertex of the chunk.
    Bounds bounds;
    for (const Ref<DestructibleBlock>& block : blocks_) bounds.Include(block->GeometryBounds());
    const auto merge = [this](MeshData& merged) {
        merged.vertices.clear();
        merged.indices.clear();
        for (const Ref<DestructibleBlock>& block : blocks_) {
            const MeshData& part = block->Geometry();
            // Indices count from the start of their own block. If the first block has 8 vertices,
            // index 0 of the second becomes 8, so this is read before the vertices are appended.
            const auto first = static_cast<std::uint32_t>(merged.vertices.size());
            merged.vertices.insert(merged.vertices.end(), part.vertices.begin(), part.vertices.end());
            const auto added = merged.indices.insert(merged.indices.end(), part.indices.begin(), part.indices.end());
            std::for_each(added, merged.indices.end(), [first](std::uint32_t& index) { index += first; });
        }
    };
    mesh->Edit(merge, bounds);
}

}  // namespace Tarvo
