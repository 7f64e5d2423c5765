#pragma once

#include <array>
#include <cstdint>
#include <set>

#include "engine/core/Entity.h"

namespace Tarvo::Detail {

struct Part;

/// Decides which colliders meet: by layer, by ignored pair and by joint.
class Filter {
public:
    bool Allows(const Part& a, const Part& b) const {
        return (!hasLayerRules_ && apart_.empty()) || FollowsRules(a, b);
    }

    void SetLayersCollide(int a, int b, bool collide);
    /// For two colliders or two bodies. Every KeepApart is undone by one Release.
    void KeepApart(EntityId a, EntityId b) { apart_.insert(PairOf(a, b)); }
    void Release(EntityId a, EntityId b);
    bool AreApart(EntityId a, EntityId b) const { return apart_.contains(PairOf(a, b)); }

    /// Opens the layer matrix and forgets the pairs that no longer exist.
    void ResetForScene();

private:
    using Pair = std::array<std::uint32_t, 4>;

    static Pair PairOf(EntityId a, EntityId b);
    bool FollowsRules(const Part& a, const Part& b) const;

    std::array<std::uint32_t, 32> blocked_{};
    bool hasLayerRules_ = false;
    std::multiset<Pair> apart_;
};

}  // namespace Tarvo::Detail
