/*
 * Holds one block's remaining outlines and derives its mesh, bounds and triggers from them. A cut
 * goes through Subtract, which works out the new outlines and hands them to
 * UpdateGeometryWithMoreVertices; this rebuilds the mesh, faces before walls, and marks the chunk
 * stale. Positions are in the terrain's coordinates, not relative to the block's corner.
 */
#include "gameplay/terrain/DestructibleBlock.h"

#include "engine/physics2d/Collider2D.h"
#include "gameplay/terrain/DestructibleTerrain.h"
#include "gameplay/terrain/Polygons.h"
#include "gameplay/terrain/Triangulate.h"

namespace Tarvo {

DestructibleBlock::DestructibleBlock(DestructibleTerrain& terrain, TerrainChunk& chunk)
    : terrain_(terrain), chunk_(chunk) {
    chunk.Adopt(*this);
}

void DestructibleBlock::Subtract(const ClipPolygon& cutter, const BlockSimplification& simplification) {
    const auto isClear = [&](const ClipPolygon& piece) { return IsClearOf(piece, cutter); };
    // A cut that misses leaves the mesh and the chunk alone.
    if (std::ranges::all_of(polygons_, isClear)) return;

    std::vector<ClipPolygon> rest;
    for (ClipPolygon& piece : polygons_) {
        if (isClear(piece)) {
            rest.push_back(std::move(piece));
        } else {
            // One piece may fall into several here, or vanish.
            std::ranges::move(Difference(piece, cutter), std::back_inserter(rest));
        }
    }
    UpdateGeometryWithMoreVertices(std::move(rest), simplification);
}

void DestructibleBlock::UpdateGeometryWithMoreVertices(std::vector<ClipPolygon> polygons,
                                                       const BlockSimplification& simplification) {
    polygons_ = std::move(polygons);
    for (ClipPolygon& polygon : polygons_) polygon = simplification.Execute(std::move(polygon));
    // Execute empties an outline that has no area left; such outlines go before faces are built.
    std::erase(polygons_, ClipPolygon());

    geometry_.vertices.clear();
    geometry_.indices.clear();
    std::vector<EdgeRun> runs;
    for (const ClipPolygon& polygon : polygons_) {
        AddFace(polygon);
        simplification.CollectEdgeRuns(polygon, runs);
    }
    for (const EdgeRun& run : runs) {
        for (int i = 1; i < Count(run); ++i) AddWall(run[i - 1], run[i]);
    }
    // Must precede UpdateColliders3D, which sizes new boxes by these bounds.
    bounds_ = geometry_.CalculateBounds();
    chunk_->MarkStale();
    // One trigger for each run, so a block without open surface has none.
    UpdateColliders3D(Count(runs));
}

void DestructibleBlock::SetMaterial(const Material& material) {
    // The first call moves the block to a chunk on its own object; later ones find it there and
    // just swap the material.
    if (&chunk_->Owner() != &Owner()) {
        chunk_->Release(*this);
        chunk_ = Owner().Add<TerrainChunk>(material);
        chunk_->Adopt(*this);
    }
    chunk_->material = material;
}

void DestructibleBlock::UpdateColliders(const std::vector<EdgeRun>& edges) {
    while (colliders_.size() < edges.size()) colliders_.emplace_back(Owner().Add<EdgeCollider2D>());
    while (colliders_.size() > edges.size()) {
        colliders_.back()->SetEnabled(false);
        colliders_.back()->Remove();
        colliders_.pop_back();
    }
    for (int i = 0; i < Count(edges); ++i) colliders_[i]->SetPoints(edges[i]);
}

void DestructibleBlock::AddFace(const ClipPolygon& polygon) {
    const int start = Count(geometry_.vertices);
    // The outline runs anticlockwise; adding it backwards gives the face a clockwise order.
    for (int i = Count(polygon) - 1; i >= 0; --i) AddVertex(VectorEx::ToVector3f(polygon[i]), kBack, true);
    Triangulate::Execute(geometry_.vertices, start, Count(geometry_.vertices), geometry_.indices);
}

void DestructibleBlock::AddWall(Vec2 from, Vec2 to) {
    const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
    // The ground is on the left, so the normal points to the right: a wall running along +x faces
    // -y.
    const Vec3 normal = Normalized(Cross(Vec3(to - from, 0), kForward));
    // Corners 0 and 1 are `from` at the face and at full depth, 2 and 3 the same for `to`. Each
    // wall has its own four, so neighbouring walls do not share normals.
    for (const Vec2& end : {from, to}) {
        for (const float z : {0.0f, terrain_->depth}) AddVertex({end, z}, normal, terrain_->look.texturedWalls);
    }
    for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1}) geometry_.indices.push_back(first + corner);
}

void DestructibleBlock::AddVertex(Vec3 position, Vec3 normal, bool textured) {
    const DestructibleTerrain& terrain = *terrain_;
    Vertex vertex{position, normal};
    // The texture spans the whole terrain: at x = 5 of a width of 20, u is 0.25. It is set before
    // `paint`, which receives the vertex.
    if (textured) vertex.uv = Vec2(position) / Vec2(terrain.width(), terrain.height());
    if (terrain.look.paint) vertex.color = terrain.look.paint(vertex);
    geometry_.vertices.push_back(vertex);
}

// A box fits the block as it is when the box is added, and does not shrink with later cuts.
void DestructibleBlock::UpdateColliders3D(int count) {
    while (Count(colliders3D_) < count) {
        Owner().SetLayer(DestructibleTerrain::kSurfaceLayer);
        colliders3D_.emplace_back(Owner().Add<BoxCollider>(bounds_.Size(), bounds_.Center()));
        colliders3D_.back()->SetTrigger();
    }
    while (Count(colliders3D_) > count) {
        colliders3D_.back()->SetEnabled(false);
        colliders3D_.back()->Remove();
        colliders3D_.pop_back();
    }
}

}  // namespace Tarvo
