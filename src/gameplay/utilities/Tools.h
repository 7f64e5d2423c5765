#pragma once

#include "engine/math/Vector.h"

namespace Tarvo::Tools {

/// A level unit vector at right angles to `dir`.
inline Vec3 GetVerticalDir(Vec3 dir) {
    if (dir.z == 0) return kBack;
    return Vec3(-dir.z, 0, dir.x) * Sign(dir.x) / std::hypot(dir.x, dir.z);
}

}  // namespace Tarvo::Tools
