/*
 * Turns collision triangles into a Detour tile by way of Recast's voxels. The constructor fixes
 * the grid from the bounds and the agent's size, then Bake() runs stages that depend on their
 * order: solids are rasterized into floors, floors inside colliders are masked, the rest is eroded
 * by the agent's radius, and regions, outlines, polygons and height detail follow. Later stages
 * read what earlier ones left in the members, so a baker serves a single bake. A stage that
 * refuses ends in Fail(), while a bake without polygons yields null.
 */
#include "engine/navigation/detour/Baking.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include "engine/core/Error.h"
#include "engine/navigation/detour/Solids.h"

namespace Tarvo::Detail {
namespace {

/// Wider scenes get coarser cells, so that even a first bake fits into a scene load.
constexpr float kMostCells = 60'000;
constexpr float kFinestCell = 0.05f, kFinestLevel = 0.02f;
/// Recast keeps heights in 13 bits and headroom in 8.
constexpr float kMostLevels = 8000, kMostHeadroomLevels = 250;
// In cells.
constexpr int kSmallestIsland = 8, kMergedRegion = 400, kLongestEdge = 48;
constexpr float kOutlineError = 1.1f, kHeightSampleSpacing = 8;
// In world units, unlike the cell counts above: how far the height detail may stray from the
// floor.
constexpr float kHeightError = 0.05f;

// The deleter is a plain function pointer, so each owner has to be given the free function that
// matches its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) Fail("the navigation mesh could not be baked: the scene's colliders are too intricate");
}

class Baker {
public:
    Baker(const MeshData& solids, const Navigation::BakeOptions& options)
        : solids_(solids), options_(options), bounds_(solids.CalculateBounds()) {
        const Vec3 size = bounds_.Size();
        // The coarsest demand wins. The default radius of 0.5 gives cells of 0.25 until the scene
        // covers 3750 square units; at 300 by 200 the last term takes over with 1.
        cell_ = std::max({kFinestCell, options.agentRadius / 2, std::sqrt(size.x * size.z / kMostCells)});
        // The default height of 2 asks for only 0.008, so a level stays at 0.02 until the scene is
        // 160 tall.
        level_ = std::max({kFinestLevel, size.y / kMostLevels, options.agentHeight / kMostHeadroomLevels});
        // A margin of one voxel on each side gives even a perfectly flat scene some height.
        bounds_ = Bounds::Around(bounds_.Center(), size + 2.0f * Vec3(cell_, level_, cell_));
    }

    WalkMeshPtr Bake() {
        FindFloors();
        MaskInsides(solids_, *floors_);
        // Erosion works inward from masked cells as well as from walls and drops, so MaskInsides()
        // has to run first. Rounding up keeps at least the full radius: 0.5 over cells of 0.25
        // makes 2.
        Check(rcErodeWalkableArea(&context_, CeilToInt(options_.agentRadius / cell_), *floors_));
        TracePolygons();
        // Detour refuses to build a tile without polygons, so nowhere to stand is sorted out here
        // instead of ending in Fail().
        return polygons_->npolys > 0 ? Pack() : nullptr;
    }

private:
    void Rasterize(rcHeightfield& field, int climb) {
        const float flattest = CosDeg(options_.maxSlope);
        const auto corner = [&](int index) { return solids_.vertices[solids_.indices[index]].position; };
        for (int i = 0; i < Count(solids_.indices); i += 3) {
            const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2), normal = Cross(b - a, c - a);
            // Comparing against the length spares a normalization and makes a triangle without
            // area unwalkable, as 0 > 0 is false. Steep and downward faces are still rasterized,
            // because they block headroom.
            const unsigned char area = normal.y > flattest * Length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Check(rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, area, field, climb));
        }
    }

    void FindFloors() {
        // Headroom rounds up and climb rounds down, so neither promises more than the options
        // allow. By default they are 100 and 20 levels of 0.02.
        const int headroom = CeilToInt(options_.agentHeight / level_);
        const int climb = FloorToInt(options_.stepHeight / level_);
        int width = 0, depth = 0;
        rcCalcGridSize(&bounds_.min.x, &bounds_.max.x, cell_, &width, &depth);
        rcHeightfield field;
        Check(rcCreateHeightfield(&context_, field, width, depth, &bounds_.min.x, &bounds_.max.x, cell_, level_));
        Rasterize(field, climb);
        // This makes low obstacles walkable when they can be stepped onto from a walkable floor,
        // so it runs before the headroom filter, which then judges those floors too.
        rcFilterLowHangingWalkableObstacles(&context_, climb, field);
        rcFilterWalkableLowHeightSpans(&context_, headroom, field);
        Check(rcBuildCompactHeightfield(&context_, headroom, climb, field, *floors_));
    }

    void TracePolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        // The region builder floods outward along this distance field, so it has to exist first.
        Check(rcBuildDistanceField(&context_, *floors_));
        Check(rcBuildRegions(&context_, *floors_, 0, kSmallestIsland, kMergedRegion));
        Check(rcBuildContours(&context_, *floors_, kOutlineError, kLongestEdge, *outlines));
        Check(rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_));
        Check(rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, kHeightSampleSpacing * cell_, kHeightError,
                                    *heights_));
    }

    WalkMeshPtr Pack() {
        // Recast rounds floors up to a level and lifts the detail by one more; feet belong on the floor.
        const float lift = 1.5f * level_;
        // Detail heights are world floats and take the whole lift here. Polygon vertices are whole
        // levels, so they are lowered through bmin instead, by one level less: at 0.02 a level,
        // 0.03 here and 0.01 there.
        for (int i = 0; i < heights_->nverts; ++i) heights_->verts[3 * i + 1] -= lift;
        std::fill_n(polygons_->flags, polygons_->npolys, 1);  // Searches skip polygons without a flag.

        dtNavMeshCreateParams tile{.verts = polygons_->verts,
                                   .vertCount = polygons_->nverts,
                                   .polys = polygons_->polys,
                                   .polyFlags = polygons_->flags,
                                   .polyAreas = polygons_->areas,
                                   .polyCount = polygons_->npolys,
                                   .nvp = polygons_->nvp,
                                   .detailMeshes = heights_->meshes,
                                   .detailVerts = heights_->verts,
                                   .detailVertsCount = heights_->nverts,
                                   .detailTris = heights_->tris,
                                   .detailTriCount = heights_->ntris,
                                   .bmin = {bounds_.min.x, bounds_.min.y + level_ - lift, bounds_.min.z},
                                   .bmax = {bounds_.max.x, bounds_.max.y, bounds_.max.z},
                                   .walkableHeight = options_.agentHeight,
                                   .walkableRadius = options_.agentRadius,
                                   .walkableClimb = options_.stepHeight,
                                   .cs = cell_,
                                   .ch = level_,
                                   .buildBvTree = true};
        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&tile, &data, &size));
        return std::make_shared<WalkMesh>(std::span(data, size), bounds_);
    }

    // Held by reference: the triangles must outlive the baker.
    const MeshData& solids_;
    Navigation::BakeOptions options_;
    Bounds bounds_;
    float cell_ = 0, level_ = 0;  ///< The width and the height of a voxel.
    // False turns Recast's own logging and timers off.
    rcContext context_{false};
    Owned<rcCompactHeightfield> floors_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Without triangles there are no bounds to lay a grid over, so no baker is made.
WalkMeshPtr BakeWalkMesh(const MeshData& solids, const Navigation::BakeOptions& options) {
    return solids.indices.empty() ? nullptr : Baker(solids, options).Bake();
}

}  // namespace Tarvo::Detail
