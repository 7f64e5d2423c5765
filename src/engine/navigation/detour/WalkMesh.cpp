/*
 * Loads a baked tile into Detour and finds the mesh point nearest to a position. Nearest tries a
 * small box first, then one scaled to the mesh; both searches run through NearestWithin.
 */
#include "engine/navigation/detour/WalkMesh.h"

#include "engine/core/Error.h"

namespace Tarvo::Detail {
namespace {

constexpr int kSearchNodes = 4096;
constexpr float kFirstReach = 1;

}  // namespace

WalkMesh::WalkMesh(std::span<unsigned char> tile, const Bounds& bounds) : bounds_(bounds) {
    if (dtStatusFailed(polygons_.init(tile.data(), Count(tile), DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query_.init(&polygons_, kSearchNodes))) {
        Fail("the navigation mesh could not be loaded");
    }
}

std::optional<Spot> WalkMesh::Nearest(Vec3 point) const {
    if (!IsFinite(point)) return std::nullopt;
    auto close = NearestWithin(point, Vec3(kFirstReach));
    // The box's corners lie up to 1.73 away, so a polygon beyond its faces may be closer than a
    // hit out there.
    if (close && Distance(close->point, point) <= kFirstReach) return close;
    // Detour turns the box into integers, so keep it near the mesh.
    const float span = Length(bounds_.Size());
    // With a span of 10, a point 1000 from the centre is pulled in to 20, and the reach of 30
    // still covers the mesh.
    return NearestWithin(bounds_.Center() + ClampLength(point - bounds_.Center(), 2 * span), Vec3(3 * span));
}

std::optional<Spot> WalkMesh::NearestWithin(Vec3 point, Vec3 reach) const {
    if (!Bounds{bounds_.min - reach, bounds_.max + reach}.Contains(point)) return std::nullopt;
    Spot spot;
    query_.findNearestPoly(&point.x, &reach.x, &filter_, &spot.polygon, &spot.point.x);
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

}  // namespace Tarvo::Detail
