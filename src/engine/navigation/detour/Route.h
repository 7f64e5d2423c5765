#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/detour/WalkMesh.h"

namespace Tarvo::Detail {

/// One agent's place on a mesh, and the polygons between there and its goal. Searches finish at once, so a distance is
/// never out of date.
class Route {
public:
    struct Way {
        Vec3 direction;  ///< Level, toward the next corner.
        float length = 0;
    };

    Route(WalkMeshPtr mesh, const Spot& start);

    const WalkMeshPtr& Mesh() const { return mesh_; }
    Spot Here() const;
    /// Moves toward a nearby point, along any wall in between.
    void SlideTo(Vec3 point);
    /// Ends as near to the goal as one can get from here.
    void LeadTo(Vec3 goal);
    const Way& Ahead();

private:
    bool Stretch(const Spot& end);
    void Search(const Spot& end);
    Way Measure();

    WalkMeshPtr mesh_;
    dtPathCorridor corridor_;
    std::optional<Vec3> goal_;
    Vec3 searchedFrom_{kInfinity}, searchedTo_{kInfinity};
    std::optional<Way> ahead_;
};

}  // namespace Tarvo::Detail
