#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Tarvo {

/// How one named object differs from its rest pose. The empty name is the animator's own object.
struct BonePose {
    std::string bone;
    Vec3 angles;  ///< Degrees, about the bone's own axes.
    Vec3 offset;  ///< In its parent's space.
    Vec3 scale = kOne;
};

/// The poses of some bones; those that it leaves out are at rest. Names that end in L and R are left and right twins.
///
///     const Posture wave{{"ArmR", {0, 0, 140}}, {"Hips", {0, 10, 0}, {0, -0.05f, 0}}};
class Posture {
public:
    Posture() = default;
    Posture(std::initializer_list<BonePose> bones) : bones_(bones) {}

    const std::vector<BonePose>& Bones() const { return bones_; }
    BonePose Of(std::string_view bone) const;

    /// With the bones that `changes` names posed as there.
    Posture With(const Posture& changes) const;
    /// Reflected in x = 0, with the twins swapped.
    Posture Mirrored() const;
    /// With each bone's missing twin added as its reflection.
    Posture BothSides() const { return Mirrored().With(*this); }

private:
    std::vector<BonePose> bones_;
};

}  // namespace Tarvo
