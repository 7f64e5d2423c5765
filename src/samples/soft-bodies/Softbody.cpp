/*
 * Adds colliders, bodies and springs to objects, with defaults taken from one shared Kit. Init
 * must run before the short forms are used, and a rig should be wired completely before another
 * Init replaces the values.
 */
#include "samples/soft-bodies/Softbody.h"

#include "engine/core/Service.h"
#include "engine/physics/Colliders.h"

namespace SoftBodiesSample::Softbody {
namespace {

struct Kit {
    Settings settings;
    Constraints constraints;
    Ref<Line> prefabLine;
    bool viewLines = false;
};

Kit& State() {
    return Service<Kit>();
}

}  // namespace

void Init(const Settings& settings, Constraints constraints, const Ref<Line>& prefabLine, bool viewLines) {
    // The settings are copied, so changing the caller's own afterwards has no effect here.
    State() = {settings, constraints, prefabLine, viewLines};
}

Body& AddCollider(Object& object) {
    const Settings& settings = State().settings;
    return AddCollider(object, settings.Shape, settings.ColliderSize, settings.RigidbodyMass);
}

Body& AddCollider(Object& object, ColliderShape shape, float size, float mass) {
    if (shape == ColliderShape::Sphere) {
        object.Add<SphereCollider>(size);
    } else {
        object.Add<BoxCollider>(Vec3(size));
    }
    // The freezes come from Init even when shape, size and mass are passed in.
    const Constraints frozen = State().constraints;
    return object.Add<Body>()
        .SetMass(mass)
        .SetAngularDrag(10)
        .FreezePosition(frozen.position)
        .FreezeRotation(frozen.rotation);
}

SpringJoint& AddSpring(Object& object1, Object& object2) {
    if (State().viewLines) AddLine(object1, object2);
    return AddSpring(object1, object2, State().settings.Spring, State().settings.Damper);
}

SpringJoint& AddSpring(Object& object1, const Object& object2, float spring, float damper) {
    // The joint is tied to the second object's body, so AddCollider has to have run on that object
    // first.
    return object1.Add<SpringJoint>(object2.Get<Body>(), SpringOptions{.stiffness = spring, .damping = damper});
}

Line& AddLine(const Object& object1, const Object& object2) {
    // This dereferences the prefab, so Init must have been given one whenever lines are on.
    Line& line = *State().prefabLine->Owner().Spawn().Get<Line>();
    line.points = {object1.Position(), object2.Position()};
    return line;
}

}  // namespace SoftBodiesSample::Softbody
