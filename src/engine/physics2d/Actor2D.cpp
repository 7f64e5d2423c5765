/*
 * Keeps a Box2D body in step with one object. The constructor builds the body and its fixtures
 * from the live components. ReadObject hands the object's pose and the body's settings to the
 * solver, and WriteObject brings the solver's result back. The pose stored in between shows
 * whether something else has moved the object. The world must outlive the actor, whose destructor
 * destroys the body in it.
 */
#include "engine/physics2d/Actor2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/ConvexParts.h"

namespace Tarvo::Detail {
namespace {

/// A kinematic body that moves faster than this, in units per second, has jumped and does not fling what it meets.
constexpr float kJumpSpeed = 40;

b2Vec2 ToSolver(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

// Takes the heading of the rotated x axis, so tilt out of the plane drops out: a quarter turn
// about z gives (0, 1) and so pi/2.
float RadiansAboutZ(Quat rotation) {
    const Vec3 right = rotation * kRight;
    return std::atan2(right.y, right.x);
}

/// Filled in by hand, since the solver's own hull builder aborts on corners that it finds too close.
b2PolygonShape PolygonShape(const Outline& convex) {
    b2PolygonShape shape;
    shape.m_count = Count(convex);
    for (int i = 0; i < shape.m_count; ++i) {
        const Vec2 along = Normalized(convex[(i + 1) % shape.m_count] - convex[i]);
        shape.m_vertices[i] = ToSolver(convex[i]);
        // Points outward only if the corners run anticlockwise: a bottom edge along (1, 0) gets
        // (0, -1).
        shape.m_normals[i] = {along.y, -along.x};
        shape.m_centroid += ToSolver(convex[i] / static_cast<float>(shape.m_count));
    }
    return shape;
}

}  // namespace

Actor2D::Actor2D(b2World& world, Object& object)
    : object_(object), scale_(object.WorldScale()), position_(object.Position()), rotation_(object.Rotation()) {
    b2BodyDef definition;
    definition.position = ToSolver(Vec2(position_));
    definition.angle = RadiansAboutZ(rotation_);
    solid_ = world.CreateBody(&definition);

    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (auto* body = dynamic_cast<Body2D*>(component.get())) body_ = body;
        if (auto* collider = dynamic_cast<Collider2D*>(component.get())) AddShapes(*collider);
    }
}

Actor2D::~Actor2D() {
    solid_->GetWorld()->DestroyBody(solid_);
}

void Actor2D::AddShapes(Collider2D& collider) {
    hasColliders_ = true;
    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.friction = collider.Friction();
    fixture.restitution = collider.Bounciness();
    fixture.isSensor = collider.IsTrigger();
    // A bare pointer keeps nothing alive, so the fixture must not be asked for its collider once
    // that is gone.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    const auto add = [&](const b2Shape& shape) {
        fixture.shape = &shape;
        solid_->CreateFixture(&fixture);
    };

    std::vector<Vec2> points = collider.Points();
    for (Vec2& point : points) point *= scale_;
    switch (collider.GetForm()) {
        case Collider2D::Form::Polygon:
            for (const Outline& part : ConvexParts(points, b2_maxPolygonVertices)) add(PolygonShape(part));
            break;
        case Collider2D::Form::Circle:
            for (const Vec2& center : points) {
                b2CircleShape circle;
                circle.m_p = ToSolver(center);
                // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 at
                // scale (2, -3) gives 1.5.
                circle.m_radius = collider.Radius() * std::max(std::abs(scale_.x), std::abs(scale_.y));
                if (circle.m_radius > b2_linearSlop) add(circle);
            }
            break;
        case Collider2D::Form::Edge:
            for (int i = 1; i < Count(points); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(ToSolver(points[i - 1]), ToSolver(points[i]));
                if (Distance(points[i - 1], points[i]) > b2_linearSlop) add(edge);
            }
            break;
    }
}

bool Actor2D::WasRescaled() const {
    return Distance(Vec2(object_->WorldScale()), scale_) > 1e-3f;
}

void Actor2D::ReadObject(float stepSeconds) {
    const bool moved = object_->Position() != position_ || object_->Rotation() != rotation_;
    position_ = object_->Position();
    rotation_ = object_->Rotation();
    const Vec2 way = Vec2(position_) - FromSolver(solid_->GetPosition());

    // Comes first, because Box2D ignores velocities set on a static body, which is how a new one
    // starts.
    if (body_) solid_->SetType(body_->kinematic ? b2_kinematicBody : b2_dynamicBody);
    // A kinematic body is carried to its object by velocity, so that it pushes what it meets. In a
    // step of 0.02 s the limit is 0.8 units, and a way of 0.1 gives 5 units per second. A step of
    // 0 fails this test, so nothing is divided by 0.
    if (body_ && body_->kinematic && Length(way) < kJumpSpeed * stepSeconds) {
        // Across the half turn, from 170 to -170 degrees, this is 20 and not -340.
        const float turn = SignedDegrees(Degrees(RadiansAboutZ(rotation_) - solid_->GetAngle()));
        solid_->SetLinearVelocity(ToSolver(way / stepSeconds));
        solid_->SetAngularVelocity(Radians(turn) / stepSeconds);
        return;
    }

    if (moved) solid_->SetTransform(ToSolver(Vec2(position_)), RadiansAboutZ(rotation_));
    if (!body_) return;
    solid_->SetLinearVelocity(ToSolver(body_->kinematic ? Vec2(0) : body_->velocity));
    solid_->SetAngularVelocity(body_->kinematic ? 0 : Radians(body_->spin));
    solid_->SetGravityScale(body_->gravityScale);
    solid_->SetLinearDamping(body_->drag);
    solid_->SetAngularDamping(body_->angularDrag);
}

void Actor2D::WriteObject() {
    if (!body_) return;
    body_->velocity = FromSolver(solid_->GetLinearVelocity());
    body_->spin = Degrees(solid_->GetAngularVelocity());
    if (body_->kinematic) return;

    object_->SetPose({FromSolver(solid_->GetPosition()), position_.z}, Euler(0, 0, Degrees(solid_->GetAngle())));
    // Read back from the object, since its rounding may differ from the solver's and ReadObject
    // compares exactly.
    position_ = object_->Position();
    rotation_ = object_->Rotation();
}

}  // namespace Tarvo::Detail
