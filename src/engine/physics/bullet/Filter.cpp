/*
 * Holds the rules on who meets whom: a bit matrix for layers and a multiset of pairs kept apart.
 * Allows skips FollowsRules while neither holds anything.
 */
#include "engine/physics/bullet/Filter.h"

#include "engine/core/Error.h"
#include "engine/physics/bullet/Part.h"

namespace Tarvo::Detail {

void Filter::SetLayersCollide(int a, int b, bool collide) {
    if (std::min(a, b) < 0 || std::max(a, b) >= Count(blocked_)) Fail("Layers run from 0 to 31, not {} and {}", a, b);
    const auto set = [&](int row, int column) {
        // Set for both orders, so FollowsRules needs to look up only one: blocking 2 and 5 sets
        // bit 5 in row 2 and bit 2 in row 5.
        blocked_[row] = collide ? blocked_[row] & ~(1U << column) : blocked_[row] | 1U << column;
    };
    set(a, b);
    set(b, a);
    hasLayerRules_ = true;
}

void Filter::Release(EntityId a, EntityId b) {
    // Erasing by iterator removes one entry; erasing by value would undo every KeepApart of the
    // pair.
    if (const auto found = apart_.find(PairOf(a, b)); found != apart_.end()) apart_.erase(found);
}

void Filter::ResetForScene() {
    blocked_ = {};
    hasLayerRules_ = false;
    std::erase_if(apart_, [](const Pair& pair) {
        return !EntityTable::Find({pair[0], pair[1]}) || !EntityTable::Find({pair[2], pair[3]});
    });
}

Filter::Pair Filter::PairOf(EntityId a, EntityId b) {
    // Sorted by index, so both orders of a pair give the same key.
    if (b.index < a.index) std::swap(a, b);
    return {a.index, a.generation, b.index, b.generation};
}

bool Filter::FollowsRules(const Part& a, const Part& b) const {
    if ((blocked_[a.Layer()] >> b.Layer() & 1U) != 0) return false;
    return !AreApart(a.collider.Id(), b.collider.Id()) && !AreApart(a.body.Id(), b.body.Id());
}

}  // namespace Tarvo::Detail
