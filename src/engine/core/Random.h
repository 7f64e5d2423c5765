#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Error.h"
#include "engine/math/Rotation.h"

namespace Tarvo {

/// A small seedable generator that gives the same numbers on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t Next();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Float(float low = 0, float high = 1);
    bool Chance(float probability) { return probability >= 1 || Float() < probability; }
    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 OnSphere();
    Quat Rotation();

    auto& Pick(auto& items) {
        if (std::empty(items)) Fail("cannot pick from an empty list");
        return items[Int(0, Count(items))];
    }

    void Shuffle(auto& items) {
        for (int i = Count(items) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

/// The generator that the rules draw from: `Random().Int(0, 6)`. Scenery and effects keep Generators of their own, so
/// that changing how a game looks never changes how it plays.
Generator& Random();
void SeedRandom(std::uint64_t seed);

}  // namespace Tarvo
