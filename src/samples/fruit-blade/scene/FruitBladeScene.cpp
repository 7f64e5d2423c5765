/*
 * Sets up a game of slicing fruit thrown from a barrel. BuildScene makes a template for each kind
 * of fruit, with its two halves cut in advance, and gives them to the Tosser, which keeps throwing
 * random ones. The blade rides on an invisible pane in the plane of the flying fruit, and touching
 * a fruit's trigger swaps it for its halves. Fruit and halves alike are destroyed after a fixed
 * life.
 */
#include "samples/fruit-blade/scene/FruitBladeScene.h"

#include "art/Cues.h"
#include "art/Playground.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/core/Random.h"
#include "engine/effects/Trail.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/MeshCut.h"
#include "samples/fruit-blade/Fruit.h"

namespace FruitBladeSample {
namespace {

// Longer than a throw needs: at 9.5 upward under a gravity of 6, fruit is back at its starting
// height after about 3.2 s.
constexpr float kLifeSeconds = 5;
constexpr Vec3 kBarrelAt{0, 0, 0};

class Perishable final : public Component {
public:
    void OnStart() override { Owner().Destroy(kLifeSeconds); }
};

/// Shoots fruit out of the barrel.
class Tosser final : public Component {
public:
    std::vector<Ref<Object>> fruits;

    void OnStart() override {
        Repeat(0.1f, 0.7f, [this] {
            const Object& prefab = *Random().Pick(fruits);
            // No speed along z, so the fruit stays in the plane where the blade moves. It peaks
            // between about 4.7 and 7.5 units above its start.
            const Vec3 velocity{Random().Float(-1.3f, 1.3f), Random().Float(7.5f, 9.5f), 0};
            prefab.SpawnAt(kBarrelAt + kUp)
                .Get<Body>()
                ->SetVelocity(velocity)
                .SetAngularVelocity(Random().OnSphere() * 2.0f);
        });
    }
};

// Shared by whole fruit and halves, so each spawned piece gets a life of its own.
Object& AddFlyingTemplate(const std::string& name, const MeshPtr& mesh) {
    // The blade rides on what the pointer's ray meets, which must be the pane and nothing that flies.
    Object& object = Scene::AddTemplate(name).SetLayer(Physics::kUnqueriedLayer);
    object.Add<MeshView>(mesh, Material{.glow = 0.2f, .gloss = 0.6f});
    object.Add<Body>();
    object.Add<Perishable>();
    return object;
}

/// A half's z points at the blade, so its y lies across the swipe.
Object& AddHalfTemplate(const MeshData& mesh, float side, Color flesh) {
    Object& half = AddFlyingTemplate("Half", MakeMesh(mesh));
    half.Get<MeshView>()->moreMaterials = {{.color = flesh, .glow = 0.5f}};
    // A half keeps the origin of the whole fruit, so its centre of mass is moved into the side
    // where its mesh lies: up for side 1, down for -1.
    half.Get<Body>()->SetCenterOfMass(kUp * (0.3f * side));
    half.Add<Art::SoundOnEnable>(Art::Sounds::Slice(), 0.5f);
    // Bursts as soon as the half is spawned.
    Art::AddSplat(half, flesh).SetScale(0.7f).options.playOnEnable = true;
    return half;
}

// Slices the mesh once while the scene is built, so a hit in play only has to spawn the halves.
// The collider is a trigger because Fruit answers to OnTriggerBegin.
Object& AddFruitTemplate(const Art::Produce& produce) {
    Object& object = AddFlyingTemplate("Fruit", produce.whole);
    object.Add<SphereCollider>(0.65f).SetTrigger();
    const MeshHalves halves = CutMesh(produce.whole->Data(), {kUp, kUp * 0.01f});
    auto& fruit = object.Add<Fruit>();
    fruit.fruitPart1 = AddHalfTemplate(halves.ahead, 1, produce.flesh);
    fruit.fruitPart2 = AddHalfTemplate(halves.behind, -1, produce.flesh);
    return object;
}

void AddBlade() {
    // One unit thick and centred at z = 0.5, so the face toward the camera lies at z = 0, where
    // the fruit flies. Being a trigger, it does not block anything.
    Scene::Add("Pane", kForward * 0.5f).Add<BoxCollider>(Vec3{60, 60, 1}).SetTrigger();
    // Set toward the camera, so the trail is drawn in front of the fruit.
    Object& trail = Scene::AddTemplate("BladeTrail").SetLocalPosition(kBack * 0.7f);
    trail.Add<Trail>(TrailOptions{.width = 0.26f, .seconds = 0.22f, .colors = {{kWhite, Art::kBlue}}});

    // On this layer the blade does not stop the pointer's ray, which would otherwise hit the blade
    // instead of the pane.
    Object& blade = Scene::Add("Blade").SetLayer(Physics::kUnqueriedLayer);
    blade.Add<Body>().SetKinematic();
    // Starts off, as Blade turns it on only for fast moves.
    blade.Add<SphereCollider>(0.4f).SetEnabled(false);
    blade.Add<Blade>().bladeTrail = trail;
}

}  // namespace

void BuildScene() {
    // BuildScene sets the gravity that the throwing speeds and kLifeSeconds are matched to.
    Physics::SetGravity(kDown * 6.0f);
    auto& tosser =
        Art::Place(Art::AddPlayground({7.5f, 4.5f}, false), MeshOf<Art::Barrel>(), kBarrelAt, 0, 1.8f).Add<Tosser>();
    for (const Art::Produce& produce : Art::FruitBasket()) tosser.fruits.emplace_back(AddFruitTemplate(produce));
    AddBlade();
    Scene::Add("Camera", {0, 4.6f, -15}).Add<CameraRig>().fieldOfView = 48;
    Art::AddCaption("Fruit blade", "Swipe through the fruit");
}

}  // namespace FruitBladeSample
