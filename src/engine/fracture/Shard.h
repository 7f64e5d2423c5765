#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

/// One piece of a structure that a Connectivity above it holds together. Its object also needs a Collider and a
/// kinematic Body.
class Shard final : public Component {
public:
    /// Broken loose, and so left to the simulation for good.
    bool IsDynamic() const { return dynamic_; }

private:
    friend class Connectivity;

    bool dynamic_ = false;
};

}  // namespace Tarvo
