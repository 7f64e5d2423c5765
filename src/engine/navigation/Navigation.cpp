/*
 * Forwards each free function to the one NavigationWorld service that holds the current mesh; a
 * null mesh stands alike for a scene never baked, one cleared and one with nowhere to stand.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/detour/NavigationWorld.h"

namespace Tarvo::Navigation {

using Detail::NavigationWorld;

void Bake(const BakeOptions& options) {
    Service<NavigationWorld>().Bake(Physics::StaticTriangles(options.layers), options);
}

void Clear() {
    Service<NavigationWorld>().Use(nullptr);
}

bool IsBaked() {
    return Service<NavigationWorld>().Mesh() != nullptr;
}

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    const auto& mesh = Service<NavigationWorld>().Mesh();
    const auto spot = mesh ? mesh->Nearest(point) : std::nullopt;
    if (!spot || Distance(spot->point, point) > maxDistance) return std::nullopt;
    return spot->point;
}

}  // namespace Tarvo::Navigation
