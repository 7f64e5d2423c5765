#pragma once

#include "engine/physics/Body.h"

namespace Tarvo {

/// Throws its Body at each "Wall" that it meets, at the speed `bounce`.
class BounceObject final : public Component {
public:
    float bounce = 6;
    float collideDelay = 0.1f;  ///< The least time between two pushes.

    void OnCreate() override { rb_ = Owner().Get<Body>(); }
    void OnContactBegin(const Contact& contact) override;

private:
    Ref<Body> rb_;
    float lastCollideTime_ = 0;
};

}  // namespace Tarvo
