/*
 * Simulates juice as beads in a jar. Each physics step adds beads for the drops owed, lets them
 * fall, lists close pairs, pushes these apart and evens out their speeds, in that order. A bead
 * stores no speed: it is the way from previous to position, so moving position alone also changes
 * the speed. Pairs hold indices into the sorted beads, which must keep their order until Thicken
 * is done.
 */
#include "games/slice/WaterSpawner.h"

#include "engine/core/Time.h"

namespace SliceGame {
namespace {

constexpr float kGravity = 11;
constexpr float kKeptSpeed = 0.985f;  // Per step.
constexpr float kTopSpeed = 6;
constexpr float kStiffness = 0.3f;  // The share of an overlap by which each of two beads yields in one round.
constexpr float kViscosity = 0.04f;
constexpr int kRounds = 3;
constexpr int kBeadsPerStep = 3;
constexpr float kFountainChance = 0.12f;

}  // namespace

void WaterSpawner::OnPhysicsStep() {
    if (dynamic && chance_.Chance(kFountainChance)) Spray(kBeadsPerDrop);
    for (int i = 0; i < kBeadsPerStep && owed_ > 0; ++i, --owed_) Spray(capacity * kBeadsPerDrop);
    Fall();
    FindNeighbours();
    PushApart();
    Thicken();
}

void WaterSpawner::Spray(int mostBeads) {
    // At the limit a random bead is moved instead, so the number stops growing.
    Bead& bead = Count(beads_) < mostBeads ? beads_.emplace_back() : chance_.Pick(beads_);
    // From the surface, or the juice above would smother it.
    const float level = static_cast<float>(Count(beads_)) * kSpacing * kSpacing / (2 * halfWidth);
    const Vec2 velocity{chance_.Float(-2.5f, 2.5f), chance_.Float(2.5f, 4.5f)};
    bead.position = Vec2(0, level + kSpacing) + chance_.InCircle() * kSpacing;
    bead.previous = bead.position - velocity * Time::Delta();
}

void WaterSpawner::Fall() {
    const float seconds = Time::Delta();
    for (Bead& bead : beads_) {
        // Lengths here are per step, so the top speed is multiplied by the time and gravity by its
        // square.
        const Vec3 way = ClampLength(Vec3(bead.position - bead.previous, 0) * kKeptSpeed, kTopSpeed * seconds);
        bead.previous = bead.position;
        bead.position += Vec2(way.x, way.y - kGravity * seconds * seconds);
    }
}

// Sorted by height, a bead's neighbours are among the next few.
void WaterSpawner::FindNeighbours() {
    constexpr float kReach = 1.3f * kSpacing;
    std::ranges::sort(beads_, {}, [](const Bead& bead) { return bead.position.y; });
    neighbours_.clear();
    for (int a = 0; a < Count(beads_); ++a) {
        // The sort lets this loop stop at the first bead that is too high.
        for (int b = a + 1; b < Count(beads_) && beads_[b].position.y - beads_[a].position.y < kReach; ++b) {
            if (std::abs(beads_[b].position.x - beads_[a].position.x) < kReach) neighbours_.emplace_back(a, b);
        }
    }
}

void WaterSpawner::PushApart() {
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [a, b] : neighbours_) {
            const Vec2 apart = beads_[b].position - beads_[a].position;
            const float distance = Length(apart);
            if (distance >= kSpacing) continue;
            // Beads at the same spot have no direction and part along x. Each yields 0.3 of the
            // overlap, so a lone pair keeps 0.4 of it after one round and 0.064 after three.
            const Vec2 push = (distance > 0 ? apart / distance : Vec2(1, 0)) * (kSpacing - distance) * kStiffness;
            beads_[a].position -= push;
            beads_[b].position += push;
        }
        // The walls come last in each round, so that the pushes cannot leave a bead outside.
        for (Bead& bead : beads_) {
            const float wall = HalfWidthAt(bead.position.y) - kSpacing / 2;
            bead.position = {Clamp(bead.position.x, -wall, wall), std::max(bead.position.y, kSpacing / 2)};
        }
    }
}

// Neighbours share some of their speed. Without this a deep jar boils for ever.
void WaterSpawner::Thicken() {
    const auto way = [this](int i) { return beads_[i].position - beads_[i].previous; };
    for (const auto& [a, b] : neighbours_) {
        // If a rests and b moves by 1, they end at 0.04 and 0.96: the sum stays, and no bead is
        // displaced.
        const Vec2 shared = (way(b) - way(a)) * kViscosity;
        beads_[a].previous -= shared;
        beads_[b].previous += shared;
    }
}

}  // namespace SliceGame
