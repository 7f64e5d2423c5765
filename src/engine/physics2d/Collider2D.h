#pragma once

#include "engine/scene/Object.h"
#include "engine/shapes/Outline.h"

namespace Tarvo {

/// A flat shape that things bump into or, as a trigger, pass through and are noticed. It follows its object's pose and
/// scale, and belongs to the Body2D on that object; with none it is static. Changes take effect at the next step.
class Collider2D : public Component {
public:
    enum class Form { Polygon, Circle, Edge };

    Form GetForm() const { return form_; }
    /// In the object's space. A circle has one, its centre.
    const std::vector<Vec2>& Points() const { return points_; }
    Collider2D& SetPoints(std::vector<Vec2> points);
    /// Of a circle.
    float Radius() const { return radius_; }

    bool IsTrigger() const { return trigger_; }
    Collider2D& SetTrigger(bool trigger = true);
    /// Two surfaces rub with the geometric mean of their frictions, so 0 slides on anything.
    float Friction() const { return friction_; }
    Collider2D& SetFriction(float friction);
    /// 0 to 1. The bouncier of two surfaces decides.
    float Bounciness() const { return bounciness_; }
    Collider2D& SetBounciness(float bounciness);

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

protected:
    Collider2D(Form form, std::vector<Vec2> points, float radius = 0)
        : form_(form), points_(std::move(points)), radius_(radius) {}

private:
    Collider2D& Changed();

    Form form_;
    std::vector<Vec2> points_;
    float radius_;
    float friction_ = 0.4f, bounciness_ = 0;
    bool trigger_ = false;
};

/// Solid within an outline, which may be concave.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(Outline outline = {}) : Collider2D(Form::Polygon, std::move(outline)) {}
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius, Vec2 center = Vec2(0)) : Collider2D(Form::Circle, {center}, radius) {}
};

/// An open line through points, solid from both sides. It has no mass and does not meet other edges.
class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(std::vector<Vec2> points = {}) : Collider2D(Form::Edge, std::move(points)) {}
};

}  // namespace Tarvo
