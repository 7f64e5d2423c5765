/*
 * Builds and combines the half-spaces that boxes are culled against.
 */
#include "engine/render/Volume.h"

namespace Tarvo {

Volume::Volume(const Mat4& projection) {
    const Mat4 rows = glm::transpose(projection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space shows -w <= x <= w, and likewise y and z, so these sums are inward planes.
        // They stay unnormalised, as only the sign is tested.
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            sides_[count_++] = {Vec3(plane), glm::abs(Vec3(plane)), plane.w};
        }
    }
}

Volume Volume::Upstream(Vec3 direction) const {
    Volume upstream;
    for (int i = 0; i < count_; ++i) {
        // Nothing outside such a side can get in by moving along `direction`, so it still bounds
        // the region. The other sides can be crossed and are dropped.
        if (Dot(sides_[i].inward, direction) <= 0) upstream.sides_[upstream.count_++] = sides_[i];
    }
    return upstream;
}

Volume Volume::Within(const Volume& other) const {
    Volume both = *this;
    for (int i = 0; i < other.count_; ++i) both.sides_.at(both.count_++) = other.sides_[i];
    return both;
}

}  // namespace Tarvo
