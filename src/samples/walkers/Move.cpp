/*
 * Moves its object along its own axes on each physics step while the controls are on. Speeds are
 * per second and scaled by the step's time.
 */
#include "samples/walkers/Move.h"

#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/Shapes.h"

namespace WalkersSample {

void Move::OnPhysicsStep() {
    if (!ControlsOn) return;
    Owner().MoveAlongSelf(kForward * (Input::Axis("Vertical") * Movespeed * Time::Delta()));
    Owner().TurnAboutSelf(kUp * (Input::Axis("Horizontal") * Turnspeed * Time::Delta()));
    if (Keys::Held(Key::Space)) Owner().MoveAlongSelf(kUp * (Movespeed * Time::Delta()));
    if (!Keys::Pressed(Key::Z)) return;

    // The balls share one mesh. A ball has a collider but no Body, so nothing makes it fall.
    static const MeshPtr sphere = MakeMesh(Shapes::Sphere(0.5f, Shapes::kLow));
    Object& ball = Scene::Add("Sphere", Owner().Position() + kUp * 3.0f).SetLocalScale(0.2f);
    ball.Add<MeshView>(sphere);
    ball.Add<SphereCollider>();
}

}  // namespace WalkersSample
