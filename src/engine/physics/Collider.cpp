/*
 * Ties a collider's settings to its part in the physics world, which OnEnable adds and OnDisable
 * removes. A change of shape, trigger state or parent only marks the part through Rebuild. Shape
 * works out a mesh-fitted shape anew at each call, until EditShape fixes it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/render/MeshView.h"

namespace Tarvo {

using Detail::Part;

// Still live here only when an error has cut the shutdown short.
Collider::~Collider() {
    Collider::OnDisable();
}

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Rebuild();
    return *this;
}

Collider& Collider::SetFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    return *this;
}

Collider& Collider::SetBounciness(float bounciness) {
    bounciness_ = Clamp01(bounciness);
    return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
    EditShape().center = center;
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        Body* body = object->As<Body>();
        // Disabled bodies are passed over, so the collider goes to the next enabled one further
        // up.
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const auto [shape, pose] = Part::Snapshot(*this);
    return shape.bullet ? Detail::BoundsOf(*shape.bullet, pose) : Bounds::Around(Owner().Position(), kZero);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const auto [shape, pose] = Part::Snapshot(*this);
    if (!shape.bullet) return Owner().Position();
    const Bounds bounds = Detail::BoundsOf(*shape.bullet, pose);
    // Reaches past the far side of the bounds, so that the search does not stop short of the shape
    // for a distant point.
    const float reach = Distance(point, bounds.Center()) + Length(bounds.Size());
    const Detail::Nearest nearest = Detail::Separation(point, 0, {*shape.bullet, pose}, reach);
    return nearest.distance > 0 ? nearest.point : point;
}

void Collider::OnEnable() {
    if (!link_.part) Service<Detail::PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (link_.part) Service<Detail::PhysicsWorld>().Remove(*link_.part);
}

void Collider::OnMoved() {
    if (link_.part) link_.part->NoteMove();
}

void Collider::OnReparented() {
    Rebuild();
}

Detail::ShapeSpec Collider::Shape() const {
    const MeshView* view = shape_.fitsView ? Owner().As<MeshView>() : nullptr;
    if (!view || !view->mesh || view->mesh->LocalBounds().IsEmpty()) return shape_;
    Detail::ShapeSpec fitted = shape_;
    fitted.fitsView = false;
    if (fitted.kind == Detail::ShapeSpec::Kind::Box) {
        fitted.center = view->mesh->LocalBounds().Center();
        fitted.size = view->mesh->LocalBounds().Size();
    } else {
        fitted.mesh = view->mesh;
    }
    return fitted;
}

// An edit ends the fitting: setting the centre of a fitted box keeps the size its mesh had then.
// The part is marked before the caller writes through the reference, so Rebuild must not read the
// shape at once.
Detail::ShapeSpec& Collider::EditShape() {
    shape_ = Shape();
    shape_.fitsView = false;
    Rebuild();
    return shape_;
}

void Collider::Rebuild() {
    if (link_.part) link_.part->NoteChange();
}

}  // namespace Tarvo
