#pragma once

#include <vector>

#include "engine/physics/bullet/Part.h"

namespace Tarvo::Detail {

/// Keeps track of which colliders touch, and tells their components.
class Touches {
public:
    /// After every substep.
    void GatherContacts(Simulation& simulation);
    /// After the step, with everything in its final place.
    void GatherOverlaps(Simulation& simulation);
    /// Pairs are told in the order in which their colliders became live.
    void Dispatch();

private:
    enum class Phase { Begin, Stay, End };

    struct Key {
        std::uint64_t first, second;  ///< The parts' serials, the lower one first.
        bool trigger;

        auto operator<=>(const Key&) const = default;
    };
    /// As the first collider sees it.
    struct Touch {
        Key key;
        Ref<Collider> first, second;
        Vec3 point, normal, relativeVelocity, impulse;
    };

    static Touch Between(const Part& a, const Part& b, bool trigger);
    static void Tell(const Touch& touch, Phase phase);
    static void Tell(const Contact& contact, bool trigger, Phase phase);
    static void Tell(const Object& object, const Contact& contact, bool trigger, Phase phase);
    void MergeRepeats();

    std::vector<Touch> previous_, current_;  ///< `previous_` is sorted.
};

}  // namespace Tarvo::Detail
