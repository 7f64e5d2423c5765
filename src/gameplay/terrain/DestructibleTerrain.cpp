/*
 * Splits a terrain into a grid of square blocks, grouped into chunks, and passes cuts on to the
 * blocks they may touch. Initialize builds each chunk before its blocks, which join it on
 * construction. It runs on creation if `blockSize` is set by then, otherwise at the start or at a
 * cut that comes earlier. Blocks are stored row by row, at resolutionX * y + x.
 */
#include "gameplay/terrain/DestructibleTerrain.h"

#include <utility>

#include "engine/core/Error.h"
#include "gameplay/terrain/Polygons.h"

namespace Tarvo {

namespace {

/// Each costs a draw call, and one more for its shadow. Fewer, larger ones take longer to merge after a cut.
constexpr int kMostChunks = 25;
constexpr int kSmallestChunkSide = 8;  ///< In blocks.

// Divisions round up. A grid of 100 by 100 gets a side of 20: 19 would give 6 * 6 = 36 chunks, 20
// gives 5 * 5 = 25.
int ChunkSide(int columns, int rows) {
    int side = kSmallestChunkSide;
    while (((columns + side - 1) / side) * ((rows + side - 1) / side) > kMostChunks) ++side;
    return side;
}

}  // namespace

void DestructibleTerrain::OnCreate() {
    if (blockSize > 0) Initialize();
}

void DestructibleTerrain::OnStart() {
    if (blocks_.empty()) Initialize();
}

void DestructibleTerrain::Initialize() {
    // The scaled size is tested, as a tiny positive one may come to 0 integer units.
    if (VectorEx::ToScaled(blockSize) <= 0 || resolutionX <= 0 || resolutionY <= 0) {
        Fail("The terrain '{}' needs a positive blockSize, resolutionX and resolutionY", Owner().name);
    }
    for (const Ref<Object>& part : std::exchange(parts_, {})) part->Destroy();
    // Widened before the multiplication, so that a large grid does not overflow an int.
    blocks_.assign(static_cast<std::size_t>(resolutionX) * resolutionY, nullptr);
    const int side = ChunkSide(resolutionX, resolutionY);
    for (int x = 0; x < resolutionX; x += side) {
        for (int y = 0; y < resolutionY; y += side) CreateChunk(x, y, side);
    }
}

void DestructibleTerrain::ExecuteClip(const IClip& clip) {
    if (blocks_.empty()) Initialize();
    ClipPolygon cutter = clip.GetVertices();
    const std::int64_t area = DoubleArea(cutter);
    if (area == 0) return;
    // Subtract needs an anticlockwise cutter, whichever way the clip lists its corners.
    if (area < 0) std::ranges::reverse(cutter);

    const auto [lower, upper] = clip.GetBounds();
    // With a block size of 2, a cut from 3.5 to 6.1 visits columns 1 to 3; beyond the rim the
    // range is clamped.
    const int lastX = std::min(resolutionX - 1, ToInt(upper.x / blockSize));
    const int lastY = std::min(resolutionY - 1, ToInt(upper.y / blockSize));
    for (int x = std::max(0, ToInt(lower.x / blockSize)); x <= lastX; ++x) {
        for (int y = std::max(0, ToInt(lower.y / blockSize)); y <= lastY; ++y) {
            if (!clip.CheckBlockOverlapping((Vec2(x, y) + 0.5f) * blockSize, blockSize)) continue;
            blocks_[resolutionX * y + x]->Subtract(cutter, SimplificationOf(x, y));
        }
    }
}

void DestructibleTerrain::CreateChunk(int firstX, int firstY, int side) {
    Object& object = Owner().AddChild("TerrainChunk").SetLayer(Owner().Layer());
    parts_.emplace_back(object);
    TerrainChunk& chunk = object.Add<TerrainChunk>(material);
    for (int x = firstX; x < std::min(firstX + side, resolutionX); ++x) {
        for (int y = firstY; y < std::min(firstY + side, resolutionY); ++y) CreateBlock(x, y, chunk);
    }
}

void DestructibleTerrain::CreateBlock(int x, int y, TerrainChunk& chunk) {
    Object& object = Owner().AddChild("DestructableBlock");
    parts_.emplace_back(object);
    DestructibleBlock& block = object.Add<DestructibleBlock>(*this, chunk);
    blocks_[resolutionX * y + x] = block;

    // Scaled once and then multiplied, so that the right edge of column 3 and the left edge of
    // column 4 are the same integer.
    const std::int64_t size = VectorEx::ToScaled(blockSize);
    const std::int64_t left = x * size, right = left + size, bottom = y * size, top = bottom + size;
    const ClipPolygon square{{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    block.UpdateGeometryWithMoreVertices({square}, SimplificationOf(x, y));
}

// With a size of 1000 and 4 columns, column 1 has its seams at 1000 and 2000, while column 3 ends
// at 4000 but has its upper seam at 5000, where its outline does not reach.
BlockSimplification DestructibleTerrain::SimplificationOf(int x, int y) const {
    const std::int64_t size = VectorEx::ToScaled(blockSize);
    const auto lower = [size](int index) { return (index == 0 ? -1 : index) * size; };
    const auto upper = [size](int index, int count) { return (index + 1 == count ? count + 1 : index + 1) * size; };
    return {.epsilon = VectorEx::ToScaled(simplifyEpsilonPercent / 100 * blockSize),
            .currentLowerPoint = {lower(x), lower(y)},
            .currentUpperPoint = {upper(x, resolutionX), upper(y, resolutionY)}};
}

}  // namespace Tarvo
