#pragma once

#include <memory>
#include <optional>

#include "engine/core/Transient.h"
#include "engine/scene/Object.h"

namespace Tarvo {

namespace Detail {
class NavigationWorld;
class Route;
struct Stride;
}  // namespace Detail

/// Walks its object over the navigation mesh, round walls and other agents. With no mesh near, it leaves the object
/// alone and waits. Disabling it drops its destination and its velocity, and a copy starts without them.
class NavigationAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float turnSpeed = 360;  ///< Degrees per second, while it heads for a destination. 0 leaves the rotation alone.
    float stoppingDistance = 0;
    float radius = 0.5f;     ///< Against other agents; the distance from walls is baked.
    float height = 2;        ///< Against other agents.
    float hoverHeight = 0;   ///< Of the object's origin above the mesh.
    bool givesWay = true;    ///< When off, other agents neither deflect nor push it. They still avoid it.
    bool isStopped = false;  ///< Brakes, and keeps the destination.

    /// Cheap enough for every frame. Where the point cannot be reached, the agent goes as near as it can.
    void SetDestination(Vec3 point);
    void ClearDestination();
    std::optional<Vec3> Destination() const { return motion_.destination; }
    /// Along the way to where the walk will end; exactly 0 there, and without a destination or a mesh.
    float RemainingDistance() const { return motion_.remaining; }

    /// Level. Against a wall it is what the agent tries, not what it achieves.
    Vec3 Velocity() const { return motion_.velocity; }
    /// Holds exactly for this frame, whatever `speed` is; after that the agent steers or brakes again.
    void SetVelocity(Vec3 velocity);

    /// Puts the object on the mesh near the point, at rest and with no destination. With no mesh near, it puts it at
    /// the point itself and returns false.
    bool Warp(Vec3 point);
    bool IsOnMesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::NavigationWorld;

    struct Motion {
        std::shared_ptr<Detail::Route> route;  ///< Set while on the mesh.
        std::optional<Vec3> destination;
        Vec3 velocity;
        Vec3 lastSeen;  ///< Where the object was left, to tell when something else has moved it.
        float remaining = 0;
        bool driven = false;  ///< The velocity was set in this frame.
    };
    struct Listing {
        bool listed = false;
    };

    std::optional<Detail::Stride> BeginStride(float seconds);
    void EndStride(const Detail::Stride& stride, float seconds);
    bool FindFooting();
    bool IsCarried() const;
    void Plan();
    bool HasArrived() const;
    Vec3 WantedVelocity(float seconds) const;
    void Stand();

    Transient<Motion> motion_;
    Transient<Listing> listing_;
};

}  // namespace Tarvo
