#pragma once

#include "engine/effects/Line.h"
#include "engine/physics/Joints.h"

/// A kit that makes soft things out of bodies and springs. It keeps the settings of the last Init.
namespace SoftBodiesSample::Softbody {
using namespace Tarvo;

enum class ColliderShape { Box, Sphere };

struct Settings {
    ColliderShape Shape = ColliderShape::Box;
    float ColliderSize = 0.002f;  ///< A box's side, or a sphere's radius.
    float RigidbodyMass = 1;
    float Spring = 100, Damper = 0.2f;
};

/// The axes on which the bodies are frozen.
struct Constraints {
    Axes position, rotation;
};

void Init(const Settings& settings, Constraints constraints, const Ref<Line>& prefabLine = nullptr,
          bool viewLines = false);

/// Adds a body as well.
Body& AddCollider(Object& object);
Body& AddCollider(Object& object, ColliderShape shape, float size, float mass);

/// The joint goes on the first object. This form also adds the guide line, if lines are on.
SpringJoint& AddSpring(Object& object1, Object& object2);
SpringJoint& AddSpring(Object& object1, const Object& object2, float spring, float damper);

/// Between where the two are now; it does not follow them.
Line& AddLine(const Object& object1, const Object& object2);

}  // namespace SoftBodiesSample::Softbody
