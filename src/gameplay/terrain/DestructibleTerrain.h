#pragma once

#include "gameplay/terrain/DestructibleBlock.h"
#include "gameplay/terrain/IClip.h"
#include "gameplay/terrain/TerrainLook.h"

namespace Tarvo {

/// A slab of ground that brushes cut away. Its object is the lower left corner of the face, which spans x and y; the
/// walls reach `depth` along z. Leave the object unscaled, and either unturned or turned by kLyingFlat.
///
/// The fields are read when the grid is built: at creation or, if `blockSize` is still unset then, at the start.
class DestructibleTerrain final : public Component {
public:
    /// Blocks with an open surface, dug or on the rim, carry triggers on this layer. Buried blocks carry none.
    static constexpr int kSurfaceLayer = 9;
    /// Angles that lay the face along world x and z, with the walls going down.
    static constexpr Vec3 kLyingFlat{90, 0, 0};

    Material material;
    TerrainLook look;
    float blockSize = 0;  ///< Best about half a brush's diameter.
    /// How far an outline may stray, in percent of `blockSize`. At 0, outlines gain points with every cut.
    float simplifyEpsilonPercent = 4;
    int resolutionX = 10, resolutionY = 10;
    float depth = 1;

    float width() const { return blockSize * static_cast<float>(resolutionX); }
    float height() const { return blockSize * static_cast<float>(resolutionY); }
    /// Block (x, y) is at `resolutionX * y + x`.
    const std::vector<Ref<DestructibleBlock>>& blocks() const { return blocks_; }
    Vec2 GetPositionOffset() const { return Vec2(Owner().Position()); }

    /// Builds the grid, whole, in place of any earlier one.
    void Initialize();
    /// Costs only the blocks under the shape.
    void ExecuteClip(const IClip& clip);

    void OnCreate() override;
    void OnStart() override;

private:
    void CreateChunk(int firstX, int firstY, int side);
    void CreateBlock(int x, int y, TerrainChunk& chunk);
    BlockSimplification SimplificationOf(int x, int y) const;

    std::vector<Ref<DestructibleBlock>> blocks_;
    std::vector<Ref<Object>> parts_;  ///< The children that make up the grid.
};

}  // namespace Tarvo
