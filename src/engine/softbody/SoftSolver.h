#pragma once

#include "engine/physics/Physics.h"

namespace Tarvo {

/// Runs the soft bodies below its object. While it is disabled they stop dead, to go on afterwards as they were.
class SoftSolver final : public Component {
public:
    /// In place of the scene's.
    Vec3 gravity = Physics::kDefaultGravity;
};

}  // namespace Tarvo
