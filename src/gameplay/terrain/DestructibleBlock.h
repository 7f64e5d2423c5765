#pragma once

#include "engine/physics/BoxCollider.h"
#include "gameplay/terrain/BlockSimplification.h"
#include "gameplay/terrain/TerrainChunk.h"

namespace Tarvo {

class DestructibleTerrain;
class EdgeCollider2D;

/// One square of a DestructibleTerrain: what is left of it, its share of the mesh, and its triggers.
class DestructibleBlock final : public Component {
public:
    DestructibleBlock(DestructibleTerrain& terrain, TerrainChunk& chunk);

    /// Anticlockwise and without holes.
    const std::vector<ClipPolygon>& Polygons() const { return polygons_; }
    /// The face, at z = 0, and then the walls.
    const MeshData& Geometry() const { return geometry_; }
    /// The box round the geometry.
    const Bounds& GeometryBounds() const { return bounds_; }

    /// `cutter` runs anticlockwise.
    void Subtract(const ClipPolygon& cutter, const BlockSimplification& simplification);
    /// Replaces the shape, and rebuilds the mesh and the triggers.
    void UpdateGeometryWithMoreVertices(std::vector<ClipPolygon> polygons, const BlockSimplification& simplification);
    /// From then on the block is drawn by itself, at the price of its own draw calls.
    void SetMaterial(const Material& material);
    /// For scenes with 2D bodies: keeps one edge collider along each run. Later cuts do not call this.
    void UpdateColliders(const std::vector<EdgeRun>& edges);

private:
    void AddFace(const ClipPolygon& polygon);
    void AddWall(Vec2 from, Vec2 to);
    void AddVertex(Vec3 position, Vec3 normal, bool textured);
    void UpdateColliders3D(int count);

    Ref<DestructibleTerrain> terrain_;
    Ref<TerrainChunk> chunk_;
    std::vector<ClipPolygon> polygons_;
    MeshData geometry_;
    Bounds bounds_;
    std::vector<Ref<EdgeCollider2D>> colliders_;
    std::vector<Ref<BoxCollider>> colliders3D_;
};

}  // namespace Tarvo
