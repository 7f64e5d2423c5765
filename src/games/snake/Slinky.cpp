/*
 * Sends a stack of rings hopping from spot to spot. Move picks a landing, lays an arc to it and
 * measures where each ring stands along that arc. OnFrame then drives the first ring, lets the
 * others close up behind it, and calls Move again at the end of the arc.
 */
#include "games/snake/Slinky.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace SnakeGame {
namespace {

constexpr std::array kDirections{kForward, kBack, kRight, kLeft};
constexpr float kHopLength = 2, kHopHeight = 2;
constexpr int kTries = 101;

}  // namespace

void Slinky::OnStart() {
    currentPoint = kZero;
    spindra_ = Owner().Get<Spindra>();
    for (int i = 0; i < count; ++i) {
        Object& ring = prefab->SpawnAt(kUp * gap * static_cast<float>(i), kNoRotation, Owner());
        rings.emplace_back(ring);
        // Only the first ring keeps its collider enabled.
        if (const Ref<Collider> collider = ring.Get<Collider>(); collider && i > 0) collider->SetEnabled(false);
    }
    Move();
}

Vec3 Slinky::PickLanding() const {
    Vec3 landing = currentPoint;
    for (int i = 0; i < kTries; ++i) {
        landing = currentPoint + Random().Pick(kDirections) * kHopLength;
        const Vec3 spot = Owner().Position() + landing;
        if (Physics::Linecast(spot + Owner().Up(), spot - Owner().Up(), {.layers = groudLayer})) break;
    }
    // If none of the tries finds ground, the last spot picked is used all the same.
    return landing;
}

void Slinky::Move() {
    nextPoint = PickLanding();
    // A hop from (0, 0, 0) to (2, 0, 0) has its middle point at (1, 2, 0).
    const Vec3 middle = (currentPoint + nextPoint) / 2.0f + kUp * kHopHeight;
    spindra_->SetBezierPath(BezierPath({currentPoint, middle, nextPoint}));
    // The old distances belong to the arc just replaced, so they are measured afresh.
    dists.clear();
    for (const Ref<Object>& ring : rings)
        dists.push_back(spindra_->path().GetClosestDistanceAlongPath(ring->Position()));
    currentPoint = nextPoint;
}

void Slinky::OnFrame() {
    if (Keys::Pressed(Key::M)) Move();
    if (rings.empty()) return;

    dists[0] += speed * Time::Delta();
    PlaceRing(0, EndOfPathInstruction::Stop);
    for (int i = 1; i < Count(rings); ++i) {
        // Going front to back uses the distance just updated for the ring ahead. With a share of
        // 0.3, a lag of 1 shrinks to 0.7.
        dists[i] = Lerp(dists[i], dists[i - 1], lerpValue);
        PlaceRing(i, EndOfPathInstruction::Loop);
    }
    if (dists[0] >= spindra_->path().length()) Move();
}

void Slinky::PlaceRing(int index, EndOfPathInstruction end) const {
    const VertexPath& arc = spindra_->path();
    rings[index]->SetPose(arc.GetPointAtDistance(dists[index], end), arc.GetRotationAtDistance(dists[index], end));
}

}  // namespace SnakeGame
