#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace Tarvo::Detail {

/// A point of the mesh and the polygon that it lies on.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// A baked mesh and the means to search it.
class WalkMesh {
public:
    /// Takes over a tile made by dtCreateNavMeshData.
    WalkMesh(std::span<unsigned char> tile, const Bounds& bounds);

    std::optional<Spot> Nearest(Vec3 point) const;
    /// Looks at the polygons that touch a box reaching this far to each side.
    std::optional<Spot> NearestWithin(Vec3 point, Vec3 reach) const;

    dtNavMesh& Polygons() { return polygons_; }
    dtNavMeshQuery& Query() { return query_; }
    const dtQueryFilter& Filter() const { return filter_; }

private:
    dtNavMesh polygons_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    Bounds bounds_;
};

using WalkMeshPtr = std::shared_ptr<WalkMesh>;

}  // namespace Tarvo::Detail
