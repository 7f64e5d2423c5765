#pragma once

#include "art/figure/Figure.h"
#include "engine/physics/Body.h"

namespace Tarvo::Art {

/// Lets a Figure go limp. Eleven bones carry a Body, a collider and a joint; hands and feet are part of the forearms
/// and shins. While animated the bodies are kinematic and solid, so they can be hit. The figure's object stays where it
/// is when the bones fly: follow Hips().
class Ragdoll final : public Component {
public:
    enum class Mode { Animated, Limp, Frozen };

    Mode CurrentMode() const { return mode_; }
    /// The hips come first.
    const std::vector<Ref<Body>>& Bodies() const { return bodies_; }
    Body& Hips() const { return *bodies_.front(); }

    /// Switches the animator off, falls from the present pose, and adds `velocity` to every body. `spin` tumbles it
    /// about the hips, in radians per second.
    void GoLimp(Vec3 velocity = kZero, Vec3 spin = kZero);
    /// Stops dead as it lies.
    void Freeze();
    /// Back to the animator, at the figure's object.
    void Recover();

    /// Asks for the substeps that keep the joints closed.
    void OnCreate() override;
    /// Puts a body that has all but stopped to sleep; left alone, its round parts would creep for many seconds.
    void OnPhysicsStep() override;

private:
    friend Ragdoll& AddRagdoll(Figure& figure, float mass);

    void SetMode(Mode mode);

    Ref<Figure> figure_;
    std::vector<Ref<Body>> bodies_;
    std::vector<Ref<Collider>> colliders_;
    Mode mode_ = Mode::Animated;
    float calmSeconds_ = 0;
};

/// Adds it to the figure's object. Do this before posing bones by hand, and before adding a ShooterAnim during play.
Ragdoll& AddRagdoll(Figure& figure, float mass = 20);

}  // namespace Tarvo::Art
