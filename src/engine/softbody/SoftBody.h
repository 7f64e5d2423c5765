#pragma once

#include "engine/softbody/Shell.h"
#include "engine/softbody/SoftSolver.h"

namespace Tarvo {

struct SoftBodyOptions {
    float radius = 0.5f;
    float coreShare = 0.72f;  ///< Of the radius. What lies outside the core gives way.
    float bounciness = 0.8f;
    /// Level speed above `cruiseSpeed` fades at the rate `braking`, in 1/s. Unlike drag, it leaves bounces as high.
    float cruiseSpeed = kInfinity, braking = 0;
    ShellOptions shell;
};

/// A ball of jelly: a rigid core, which collides like any Body, inside a Shell that squashes and wobbles. It moves only
/// while it is below a live SoftSolver; otherwise it hangs where it is put and can still be hit.
class SoftBody final : public Component {
public:
    float Radius() const { return options_.radius; }
    const SoftBodyOptions& Options() const { return options_; }
    const Shell& Surface() const { return shell_; }

    bool IsSimulated() const { return solver_ && solver_->IsLive(); }
    /// While it hangs, the velocity that it will go on with.
    Vec3 Velocity() const { return core_->IsKinematic() ? heldVelocity_ : core_->Velocity(); }
    void AddVelocity(Vec3 change);

    void OnEnable() override { OnReparented(); }
    void OnReparented() override { solver_ = Owner().GetAbove<SoftSolver>(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnContactBegin(const Contact& contact) override;

private:
    friend SoftBody& AddSoftBody(Object& object, const SoftBodyOptions& options);

    void HoldOrRelease();
    void Brake() const;
    void PressAgainstScenery();

    SoftBodyOptions options_;
    Shell shell_;
    Ref<Body> core_;
    Ref<SoftSolver> solver_;
    Vec3 heldVelocity_;
};

/// Gives an unturned, unscaled object the soft body, and the Body and SphereCollider of its core.
SoftBody& AddSoftBody(Object& object, const SoftBodyOptions& options = {});

}  // namespace Tarvo
