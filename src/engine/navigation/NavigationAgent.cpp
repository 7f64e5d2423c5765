#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/detour/NavigationWorld.h"
#include "engine/navigation/detour/Route.h"

namespace Tarvo {
namespace {

using Detail::NavigationWorld;

/// How far from its object an agent looks for the mesh.
constexpr Vec3 kReach{2, 4, 2};
/// A longer move by something else is a jump, which walls do not stop.
constexpr float kLongestShove = 1;
constexpr float kLeastLift = 0.05f;
constexpr float kArrivalTolerance = 0.03f;
/// Braking is planned with this share of the acceleration, which leaves some for steering.
constexpr float kBrakingShare = 0.8f;
constexpr float kSlowestFacedSpeed = 0.2f;

Body* DynamicBodyOf(const Object& object) {
    Body* body = object.As<Body>();
    return body && body->IsLive() && !body->IsKinematic() ? body : nullptr;
}

}  // namespace

void NavigationAgent::SetDestination(Vec3 point) {
    if (!IsFinite(point)) return;
    motion_.destination = point;
    if (IsLive() && (IsOnMesh() || FindFooting())) Plan();
}

void NavigationAgent::ClearDestination() {
    motion_.destination.reset();
    motion_.remaining = 0;
}

void NavigationAgent::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return;
    motion_.velocity = WithY(velocity, 0);
    motion_.driven = true;
}

bool NavigationAgent::Warp(Vec3 point) {
    motion_ = Motion{};
    Owner().SetPosition(point);
    const bool landed = FindFooting();
    if (landed) Stand();
    if (Body* body = Owner().As<Body>()) body->Teleport(Owner().Position(), Owner().Rotation());
    Owner().SkipSmoothing();
    return landed;
}

bool NavigationAgent::IsOnMesh() const {
    return IsLive() && motion_.route && motion_.route->Mesh() == Service<NavigationWorld>().Mesh();
}

void NavigationAgent::OnEnable() {
    if (!std::exchange(listing_.listed, true)) Service<NavigationWorld>().Add(*this);
}

void NavigationAgent::OnDisable() {
    motion_ = Motion{};
}

std::optional<Detail::Stride> NavigationAgent::BeginStride(float seconds) {
    const bool driven = std::exchange(motion_.driven, false);
    if (IsCarried()) {
        motion_.lastSeen = Owner().Position();
        return std::nullopt;
    }
    if (!FindFooting()) return std::nullopt;
    Plan();
    if (!driven && HasArrived()) motion_.velocity = kZero;
    return Detail::Stride{.spot = motion_.route->Here(),
                          .velocity = motion_.velocity,
                          .wanted = driven ? motion_.velocity : WantedVelocity(seconds),
                          .acceleration = acceleration,
                          .radius = radius,
                          .height = height,
                          // Close to the end, swerving would only keep it from its place among its neighbours.
                          .swerves = givesWay && !driven && motion_.remaining > stoppingDistance + 2 * radius,
                          .pushable = givesWay};
}

void NavigationAgent::EndStride(const Detail::Stride& stride, float seconds) {
    motion_.velocity = stride.velocity;
    motion_.route->SlideTo(stride.spot.point);
    Stand();
    Plan();
    if (motion_.destination && turnSpeed > 0 && Length(stride.velocity) > kSlowestFacedSpeed) {
        Owner().SetRotation(RotateToward(Owner().Rotation(), LookRotation(stride.velocity), turnSpeed * seconds));
    }
    // The mesh holds the object up, so gravity would otherwise gather speed for ever.
    if (Body* body = DynamicBodyOf(Owner())) body->SetVelocity(WithY(body->Velocity(), 0));
}

/// Brings the route to where the object is now.
bool NavigationAgent::FindFooting() {
    const Vec3 position = Owner().Position();
    const Vec3 feet = position - kUp * hoverHeight;
    if (IsOnMesh() && Distance(feet, motion_.route->Here().point) < kLongestShove) {
        if (position != motion_.lastSeen) motion_.route->SlideTo(feet);
        return true;
    }

    const auto& mesh = Service<NavigationWorld>().Mesh();
    const auto spot = mesh ? mesh->NearestWithin(feet, kReach) : std::nullopt;
    if (!spot) {
        motion_ = Motion{.destination = motion_.destination};
        return false;
    }
    motion_.route = std::make_shared<Detail::Route>(mesh, *spot);
    return true;
}

/// Whether something else, such as a jump tween, is moving the object through the air.
bool NavigationAgent::IsCarried() const {
    const Vec3 position = Owner().Position();
    return IsOnMesh() && position != motion_.lastSeen &&
           position.y > motion_.route->Here().point.y + hoverHeight + kLeastLift && !DynamicBodyOf(Owner());
}

void NavigationAgent::Plan() {
    if (!motion_.destination) return;
    motion_.route->LeadTo(*motion_.destination);
    const float length = motion_.route->Ahead().length;
    motion_.remaining = length > kArrivalTolerance ? length : 0;
}

bool NavigationAgent::HasArrived() const {
    return motion_.destination && motion_.remaining <= stoppingDistance;
}

Vec3 NavigationAgent::WantedVelocity(float seconds) const {
    if (isStopped || !motion_.destination || HasArrived()) return kZero;
    // Aims a little past the stopping distance, so that it is crossed rather than crept up to.
    const float left = std::min(motion_.remaining, motion_.remaining - stoppingDistance + kArrivalTolerance);
    const float brakable = std::sqrt(2 * kBrakingShare * std::max(acceleration, 0.0f) * left);
    return motion_.route->Ahead().direction * std::min({speed, brakable, left / seconds});
}

void NavigationAgent::Stand() {
    const Vec3 position = motion_.route->Here().point + kUp * hoverHeight;
    if (position != Owner().Position()) Owner().SetPosition(position);
    motion_.lastSeen = Owner().Position();
}

}  // namespace Tarvo
