#include "engine/navigation/detour/Crowd.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Error.h"

namespace Tarvo::Detail {
namespace {

constexpr float kSmallestRadius = 0.01f;
/// In sums of two radii. Detour considers only the first 32 agents it finds, so a wider look misses close ones.
constexpr float kLookAround = 2.5f;
constexpr float kLookAheadSeconds = 1;

}  // namespace

void Crowd::Advance(std::span<Stride> strides, float seconds) {
    if (strides.empty()) return;
    Reserve(Count(strides), std::max(kSmallestRadius, std::ranges::max(strides, {}, &Stride::radius).radius));
    for (int slot = 0; slot < Count(strides); ++slot) Enter(slot, strides[slot]);
    for (int slot = Count(strides); slot < capacity_; ++slot) crowd_.removeAgent(slot);

    crowd_.update(seconds, nullptr);

    for (int slot = 0; slot < Count(strides); ++slot) {
        Stride& stride = strides[slot];
        const dtCrowdAgent& agent = *crowd_.getAgent(slot);
        stride.velocity = glm::make_vec3(agent.vel);
        stride.spot.point =
            stride.pushable ? glm::make_vec3(agent.npos) : stride.spot.point + stride.velocity * seconds;
    }
}

void Crowd::Reserve(int count, float largestRadius) {
    if (count <= capacity_ && largestRadius <= largestRadius_) return;
    capacity_ = 2 * count;
    largestRadius_ = largestRadius;
    // Detour's grid cells are three times the radius given, and an agent may touch four: make them one agent wide.
    if (!crowd_.init(capacity_, largestRadius * 2 / 3, &mesh_->Polygons())) Fail("out of memory for navigation agents");

    dtObstacleAvoidanceParams avoidance = *crowd_.getObstacleAvoidanceParams(0);
    avoidance.horizTime = kLookAheadSeconds;
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 3;
    crowd_.setObstacleAvoidanceParams(0, &avoidance);
}

void Crowd::Enter(int slot, const Stride& stride) {
    dtCrowdAgent& agent = *crowd_.getEditableAgent(slot);
    if (!agent.active) {
        agent.boundary.reset();
        agent.nneis = 0;
    }
    // Swerving picks among sampled velocities; an agent on its own walks straighter without it.
    const bool swerves = stride.swerves && agent.nneis > 0 && stride.wanted != kZero;
    const float radius = std::max(kSmallestRadius, stride.radius);
    agent.params = {.radius = radius,
                    .height = stride.height,
                    .maxAcceleration = std::max(stride.acceleration, 0.0f),
                    .maxSpeed = Length(stride.wanted),
                    .collisionQueryRange = kLookAround * (radius + largestRadius_),
                    .updateFlags = static_cast<unsigned char>(swerves ? DT_CROWD_OBSTACLE_AVOIDANCE : 0)};
    agent.active = true;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.corridor.reset(stride.spot.polygon, &stride.spot.point.x);
    std::copy_n(glm::value_ptr(stride.spot.point), 3, agent.npos);
    std::copy_n(glm::value_ptr(stride.velocity), 3, agent.vel);
    crowd_.requestMoveVelocity(slot, &stride.wanted.x);
}

}  // namespace Tarvo::Detail
