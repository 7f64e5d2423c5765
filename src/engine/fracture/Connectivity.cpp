/*
 * Builds a graph of touching shards at the start and lets go of those with no held path to the
 * ground. Knock releases one shard and searches the graph again, while a collapse walks the nodes
 * in height order over several frames. Both end in Release, which marks the shard dynamic and
 * frees its body. The links are never rebuilt; a loose shard merely stops counting as held.
 */
#include "engine/fracture/Connectivity.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Tarvo {
namespace {

constexpr float kTumble = 3;  // Radians a second, at most.

/// Boxes that meet only along an edge or at a corner carry nothing.
bool ShareAFace(const Bounds& a, const Bounds& b, float gap) {
    // Negative on an axis where the boxes are apart. With a gap of 0.1, unit boxes set 0.05 apart
    // in x overlap by (-0.05, 1, 1) and join; diagonal ones with (0, 0, 1) have one broad axis and
    // do not.
    const Vec3 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    int broadAxes = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (overlap[axis] < -gap) return false;
        if (overlap[axis] > gap) ++broadAxes;
    }
    return broadAxes >= 2;
}

}  // namespace

void Connectivity::OnStart() {
    std::vector<Ref<Shard>> shards = Owner().GetAllBelow<Shard>();
    // CollapseUpward depends on this order to climb from the bottom.
    std::ranges::stable_sort(shards, {}, [](const Ref<Shard>& shard) { return shard->Owner().Position().y; });

    nodes_.assign(shards.size(), {});
    std::vector<Bounds> boxes;
    for (int i = 0; i < Count(shards); ++i) {
        boxes.push_back(shards[i]->Owner().Get<Collider>()->WorldBounds());
        nodes_[i].shard = shards[i];
        nodes_[i].grounded = boxes[i].min.y <= Owner().Position().y + gap;
        for (int earlier = 0; earlier < i; ++earlier) {
            if (!ShareAFace(boxes[i], boxes[earlier], gap)) continue;
            nodes_[i].neighbours.push_back(earlier);
            nodes_[earlier].neighbours.push_back(i);
        }
    }
    // Shards that have no support to begin with fall at once.
    DropUnsupported();
}

float Connectivity::Integrity() const {
    // Without shards the division below would be 0 / 0.
    if (nodes_.empty()) return 1;
    return static_cast<float>(std::ranges::count_if(nodes_, &Node::IsHeld)) / static_cast<float>(nodes_.size());
}

void Connectivity::Knock(Shard& shard, Vec3 velocity) {
    if (shard.IsDynamic()) return;
    // The shard must stop being held before the search, or it would still pass support on.
    Release(shard, velocity);
    DropUnsupported();
}

void Connectivity::Release(Shard& shard, Vec3 velocity) {
    shard.dynamic_ = true;
    const Vec3 spin = chance_.InSphere() * kTumble;
    shard.Owner().Get<Body>()->SetKinematic(false).SetVelocity(velocity).SetAngularVelocity(spin);
}

void Connectivity::Drop(Shard& shard) {
    // Always outward: neighbours that drifted into each other would just stay where they are.
    const Vec3 offset = shard.Owner().Position() - Owner().Position();
    // Only the size of the drift is random; the signs of the offset choose its direction.
    const Vec2 drift = glm::abs(chance_.InCircle()) * scatter;
    Release(shard, {drift.x * Sign(offset.x), 0, drift.y * Sign(offset.z)});
}

void Connectivity::DropUnsupported() {
    std::vector<bool> supported(nodes_.size());
    std::vector<int> open;
    const auto support = [&](int index) {
        // Skipping nodes already supported ends the search where neighbours form a loop, and loose
        // shards neither receive nor pass on support.
        if (supported[index] || !nodes_[index].IsHeld()) return;
        supported[index] = true;
        open.push_back(index);
    };
    for (int i = 0; i < Count(nodes_); ++i) {
        if (nodes_[i].grounded) support(i);
    }
    while (!open.empty()) {
        const int index = open.back();
        open.pop_back();
        for (const int neighbour : nodes_[index].neighbours) support(neighbour);
    }
    // Dropping waits until the search is complete, since a shard may be reached late through a
    // roundabout path.
    for (int i = 0; i < Count(nodes_); ++i) {
        if (!supported[i] && nodes_[i].IsHeld()) Drop(*nodes_[i].shard);
    }
}

Routine Connectivity::CollapseUpward() {
    float elapsed = 0;
    for (int i = 0; i < Count(nodes_); ++i) {
        // Four shards and 0.6 seconds give 0, 0.15, 0.3 and 0.45. Several may fall in one frame if
        // it was long.
        const float due = collapseSeconds * static_cast<float>(i) / static_cast<float>(nodes_.size());
        while (elapsed < due) {
            co_await NextFrame();
            elapsed += Time::Delta();
        }
        // The shard may have been knocked loose during the wait. Drop does not search for support,
        // so the shards above wait for their own turn.
        if (nodes_[i].IsHeld()) Drop(*nodes_[i].shard);
    }
}

}  // namespace Tarvo
