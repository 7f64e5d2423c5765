/*
 * Keeps a Detour path corridor current for one agent and measures what is left of it. SlideTo()
 * moves its near end and LeadTo() its far end, bending the old corridor where that will do and
 * searching afresh otherwise. Ahead() measures on demand and caches the result, so whatever moves
 * an end has to reset ahead_.
 */
#include "engine/navigation/detour/Route.h"

#include <glm/gtc/type_ptr.hpp>

namespace Tarvo::Detail {
namespace {

constexpr int kMostPolygons = 256, kMostCorners = 64;
/// A way is bent to follow its ends until one of them has moved this far; then a better one may exist.
constexpr float kGoalDrift = 1, kStartDrift = 8;
constexpr float kSamePlace = 0.01f;
constexpr float kShortcutRange = 30;

}  // namespace

Route::Route(WalkMeshPtr mesh, const Spot& start) : mesh_(std::move(mesh)) {
    // setCorridor() wants a path shorter than its buffer, so the extra slot lets a full 256
    // polygons fit.
    corridor_.init(kMostPolygons + 1);
    corridor_.reset(start.polygon, &start.point.x);
}

Spot Route::Here() const {
    return {corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())};
}

void Route::SlideTo(Vec3 point) {
    const Vec3 here = Here().point;
    // A difference in height alone is no move, which keeps the cached measurement.
    if (WithY(point, here.y) == here) return;
    corridor_.movePosition(&point.x, &mesh_->Query(), &mesh_->Filter());
    ahead_.reset();
}

void Route::LeadTo(Vec3 goal) {
    // The start is infinite until the first search, so the first call always searches.
    const bool startHolds = Distance(Here().point, searchedFrom_) < kStartDrift;
    if (goal == goal_ && startHolds) return;
    goal_ = goal;
    ahead_.reset();
    const Spot end = mesh_->Nearest(goal).value_or(Here());
    if (!startHolds || !Stretch(end)) Search(end);
}

const Route::Way& Route::Ahead() {
    if (!ahead_) ahead_ = Measure();
    return *ahead_;
}

bool Route::Stretch(const Spot& end) {
    // Drift counts from the last search, not the last goal: two moves of 0.6 make 1.2, so the
    // second one searches. Sliding the target can also stop at a wall, which the polygon check
    // catches. The corridor may be altered by then, but Search() replaces it.
    return Distance(end.point, searchedTo_) < kGoalDrift &&
           corridor_.moveTargetPosition(&end.point.x, &mesh_->Query(), &mesh_->Filter()) &&
           corridor_.getLastPoly() == end.polygon;
}

void Route::Search(const Spot& end) {
    const dtNavMeshQuery& query = mesh_->Query();
    const Spot start = Here();
    searchedFrom_ = start.point;
    searchedTo_ = end.point;

    // A search runs between the middles of edges and so bends even on open ground: try the straight line first.
    std::array<dtPolyRef, kMostPolygons> path{};
    int count = 0;
    float clearShare = 0;
    Vec3 wallNormal;
    query.raycast(start.polygon, &start.point.x, &end.point.x, &mesh_->Filter(), &clearShare, &wallNormal.x,
                  path.data(), &count, kMostPolygons);
    // The ray reaches the goal's polygon only if nothing is in the way. Otherwise findPath()
    // overwrites the path, and for an unreachable goal it leads to the nearest polygon it found.
    if (count == 0 || path[count - 1] != end.polygon) {
        query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &mesh_->Filter(), path.data(), &count,
                       kMostPolygons);
    }
    if (count == 0) return corridor_.reset(start.polygon, &start.point.x);

    Vec3 last = end.point;
    // On a partial path the goal lies outside the last polygon, so the target is pulled onto it.
    query.closestPointOnPoly(path[count - 1], &end.point.x, &last.x, nullptr);
    corridor_.setCorridor(&last.x, path.data(), count);
}

Route::Way Route::Measure() {
    std::array<float, 3 * kMostCorners> corners;
    int count = 0;
    mesh_->Query().findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                    corridor_.getPathCount(), corners.data(), nullptr, nullptr, &count, kMostCorners);
    // The first corner is the agent's own place.
    Way way;
    const Vec3 here = Here().point;
    for (int i = 1; i < count; ++i) {
        const Vec3 corner = glm::make_vec3(&corners[3 * i]);
        way.length += Length(WithY(corner - glm::make_vec3(&corners[3 * (i - 1)]), 0));
        // Corners within a centimetre are passed over, as they would give an erratic direction:
        // with legs of 0.005 and 3, it heads for the second corner.
        if (way.direction == kZero && way.length > kSamePlace) way.direction = Normalized(WithY(corner - here, 0));
    }
    // Index 2 is the corner after the next, hence the check. This shortens the polygons between
    // the ends, which shows in the next measurement.
    if (count > 2) corridor_.optimizePathVisibility(&corners[3 * 2], kShortcutRange, &mesh_->Query(), &mesh_->Filter());
    return way;
}

}  // namespace Tarvo::Detail
