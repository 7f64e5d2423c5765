#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Tarvo {

/// A convex region, bounded by planes, to cull against. One without planes is all of space.
class Volume {
public:
    Volume() = default;
    /// What a projection shows.
    explicit Volume(const Mat4& projection);

    /// At least the places from which something travelling in `direction` reaches this volume.
    Volume Upstream(Vec3 direction) const;
    /// The part inside `other` too. The two may have twelve planes between them.
    Volume Within(const Volume& other) const;

    /// Errs on the side of true near the edges; false for a box that is not finite.
    bool Touches(Vec3 center, Vec3 halfSize) const {
        for (int i = 0; i < count_; ++i) {
            const Side& side = sides_[i];
            if (!(Dot(side.inward, center) + Dot(side.absInward, halfSize) + side.offset >= 0)) return false;
        }
        return true;
    }

private:
    struct Side {
        Vec3 inward, absInward;
        float offset = 0;
    };

    std::array<Side, 12> sides_;
    int count_ = 0;
};

}  // namespace Tarvo
