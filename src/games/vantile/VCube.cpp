/*
 * Keeps track of which cubes chain each other and decides whether one may leave. OnStart turns the
 * flags of VCubeModify into entries in lockNeighbors, and hands the chain's visuals to the
 * neighbour so that either cube can hide them. IsLocked probes the sides afresh on each call,
 * because an entry holds only while the two cubes are still side by side.
 */
#include "games/vantile/VCube.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "games/vantile/VCubeModify.h"

namespace VantileGame {

void VCube::OnStart() {
    const Ref<VCubeModify> flags = Owner().Get<VCubeModify>();
    const std::array values{flags->leftLock(), flags->rightLock(), flags->backLock(), flags->frontLock()};
    for (int side = 0; side < Count(kSides); ++side) {
        const Ref<VCube> neighbor = values[side] ? NeighborAt(side) : nullptr;
        // Skipping a neighbour that is already chained keeps lockNeighbors free of duplicates.
        if (!neighbor || Chains(*neighbor)) continue;
        lockNeighbors.push_back(neighbor);
        neighbor->neighborLocks.push_back(locks[2 * side]);
        neighbor->neighborLocks.push_back(locks[2 * side + 1]);
    }
}

void VCube::OnFrame() {
    if (!debug) return;
    if (const Ref<Object> atLeft = Probe(0)) Log::Debug("{}", atLeft->name);
}

bool VCube::IsLocked() const {
    for (int side = 0; side < Count(kSides); ++side) {
        // Both directions are asked, since a chain is recorded only in the cube that makes it.
        const Ref<VCube> neighbor = NeighborAt(side);
        if (neighbor && (Chains(*neighbor) || neighbor->Chains(*this))) return true;
    }
    return false;
}

void VCube::TapAway() {
    left_ = true;
    for (int side = 0; side < Count(kSides); ++side) EnableLocks(side, false);
    for (const Ref<Object>& lock : neighborLocks) {
        if (lock) lock->SetActive(false);
    }
}

void VCube::EnableLocks(int index, bool enabled) const {
    locks.at(2 * index)->SetActive(enabled);
    locks.at(2 * index + 1)->SetActive(enabled);
}

void VCube::PointArrow(Vec3 dir) const {
    Owner().SetRotation(RotationBetween(Owner().Up(), dir) * Owner().Rotation());
}

void VCube::Init() {
    constexpr std::array kDirs{kForward, kBack, kUp, kDown, kRight, kLeft};
    PointArrow(Random().Pick(kDirs));

    const float chance = Random().Float();
    // With rates of 0.3 and 0.1, a chance of 0.2 tries one side, 0.35 tries two and 0.5 none.
    if (chance > rate1Side + rate2Side) return;
    const int side = Random().Int(0, Count(kSides));
    TryChain(side);
    if (chance > rate1Side) TryChain(side ^ 1);
}

void VCube::TryChain(int side) {
    const Ref<VCube> neighbor = NeighborAt(side);
    // A neighbour that already chains this cube is left alone, so that two cubes do not chain each
    // other.
    if (!neighbor || neighbor->Chains(*this)) return;
    if (!Chains(*neighbor)) lockNeighbors.push_back(neighbor);
    EnableLocks(side, true);
}

Ref<Object> VCube::Probe(int side) const {
    const Vec3 center = Owner().Position();
    // The sides turn with the cube, so its left is not the world's; one unit reaches an adjacent
    // cube's centre.
    const auto hit = Physics::Linecast(center, center + Owner().Rotation() * kSides[side]);
    return hit ? &hit->collider->Owner() : nullptr;
}

Ref<VCube> VCube::NeighborAt(int side) const {
    const Ref<Object> found = Probe(side);
    return found ? found->Get<VCube>() : nullptr;
}

bool VCube::Chains(const VCube& other) const {
    return std::ranges::any_of(lockNeighbors, [&](const Ref<VCube>& chained) { return chained.Get() == &other; });
}

}  // namespace VantileGame
