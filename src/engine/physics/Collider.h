#pragma once

#include "engine/core/Transient.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/ShapeSpec.h"

namespace Tarvo {

namespace Detail {
struct Part;
}

/// A shape that things bump into or, as a trigger, pass through and are noticed. It follows its object's pose and
/// scale, and belongs to the nearest Body at or above it; with none it is static.
class Collider : public Component {
public:
    Collider(const Collider&) = default;
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger = true);
    /// Two surfaces rub with the geometric mean of their frictions, so 0 slides on anything.
    float Friction() const { return friction_; }
    Collider& SetFriction(float friction);
    /// 0 to 1. The bouncier of two surfaces decides.
    float Bounciness() const { return bounciness_; }
    Collider& SetBounciness(float bounciness);
    /// In the object's space.
    Vec3 Center() const { return Shape().center; }
    Collider& SetCenter(Vec3 center);

    Ref<Body> AttachedBody() const;
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override { Rebuild(); }

protected:
    explicit Collider(Detail::ShapeSpec shape) : shape_(std::move(shape)) {}

    Detail::ShapeSpec Shape() const;
    /// The change takes effect before the next step or query.
    Detail::ShapeSpec& EditShape();
    /// True for a collider that counts as kinematic without a Body.
    virtual bool MovesItself() const { return false; }

private:
    friend class Detail::PhysicsWorld;
    friend struct Detail::Part;

    struct Link {
        Detail::Part* part = nullptr;  ///< Set while live.
    };

    void Rebuild();

    Detail::ShapeSpec shape_;
    float friction_ = 0.6f, bounciness_ = 0;
    bool trigger_ = false;
    Transient<Link> link_;
};

}  // namespace Tarvo
