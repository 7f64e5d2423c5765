#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

class b2Body;
class b2World;

namespace Tarvo::Detail {

/// The solver's stand-in for one object, with the body and colliders that were live when it was made.
class Actor2D {
public:
    Actor2D(b2World& world, Object& object);
    Actor2D(const Actor2D&) = delete;
    Actor2D& operator=(const Actor2D&) = delete;
    ~Actor2D();

    const Ref<Object>& Source() const { return object_; }
    bool IsEmpty() const { return !body_ && !hasColliders_; }
    /// Shapes are built at one scale.
    bool WasRescaled() const;

    void ReadObject(float stepSeconds);
    void WriteObject();

private:
    void AddShapes(Collider2D& collider);

    Ref<Object> object_;
    Ref<Body2D> body_;
    b2Body* solid_;
    Vec2 scale_;
    Vec3 position_;  ///< With `rotation_`, the pose that object and solver last agreed on.
    Quat rotation_;
    bool hasColliders_ = false;
};

}  // namespace Tarvo::Detail
