/*
 * Builds the player's car and the template from which parked cars are spawned. Both begin in
 * BuildCar, which returns paint and trim as separate meshes, so that the body can take another
 * colour without touching glass, wheels or lights. The meshes are made once, on first use, and
 * shared from then on. AddLook hangs them on a car object whose origin lies kRideHeight above the
 * road, while the two public functions add the bodies, colliders and behaviour.
 */
#include "games/giant/scene/Cars.h"

#include "art/Cues.h"
#include "art/Palette.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"
#include "games/giant/PropCar.h"
#include "games/giant/scene/CarShow.h"
#include "games/giant/scene/Layouts.h"

namespace GiantGame {
namespace {

using namespace Art;

constexpr Vec3 kCarSize{1.15f, 2 * kRideHeight, 2};
constexpr Color kGlass = Color::Hex(0xBFEBFF);

/// What tells one model from another.
struct Bodywork {
    float cabinLength, cabinZ, roofHeight;
    Model extras;  ///< Not painted.
};

struct CarMeshes {
    MeshPtr paint, trim;
};

// Works in a space where the road is at height 0. The cabin fills the gap between 0.6 and the
// roof: a roofHeight of 1 gives a cabinHeight of 0.4, centred at 0.8. The roof must stay above
// 0.6, or the cabin has no height left.
CarMeshes BuildCar(const Bodywork& body) {
    const float cabinHeight = body.roofHeight - 0.6f;
    const Vec3 cabin{0, 0.6f + cabinHeight / 2, body.cabinZ};
    const Model paint =
        Model()
            .Box({1.1f, 0.48f, 2}, {kWhite.Darker(0.12f), kWhite}, {.at = {0, 0.43f, 0}, .round = 0.18f})
            .Box({0.98f, 0.12f, body.cabinLength - 0.06f}, kWhite,
                 {.at = WithY(cabin, body.roofHeight), .round = 0.06f})
            .Box({0.99f, cabinHeight, 0.14f}, kWhite, {.at = cabin});
    Model trim(Shapes::kLow);
    trim.Box({0.95f, cabinHeight + 0.06f, body.cabinLength}, kGlass, {.at = cabin, .round = 0.12f})
        .Ball(0.12f, kYellow.Lighter(0.6f), {.at = {0.33f, 0.5f, 0.93f}, .mirror = true})
        .Box({0.24f, 0.12f, 0.1f}, kRed, {.at = {0.32f, 0.52f, -0.97f}, .mirror = true})
        .Add(body.extras);
    for (const float end : {-1.0f, 1.0f}) {
        // The hub is as high as the wheel's radius, 0.26, so the wheels just touch the road. Two
        // ends and a mirrored side make four of them.
        const Piece wheel{.at = {0.52f, 0.26f, end * 0.6f}, .angles = {0, 0, 90}, .sides = 14, .mirror = true};
        trim.Cylinder(0.26f, 0.22f, kInk, wheel)
            .Ball(0.12f, kCream, {.at = wheel.at + kRight * 0.04f, .mirror = true})
            .Box({1, 0.13f, 0.16f}, kCream, {.at = {0, 0.28f, end * 0.97f}});
    }
    return {paint.Build(), trim.Build()};
}

// The template walks this list, so its order becomes the order of PropCar's cars.
const std::vector<CarMeshes>& ParkedModels() {
    static const std::vector<CarMeshes> models{
        BuildCar({1.05f, -0.12f, 1, Model()}),
        BuildCar({1.05f, -0.1f, 1, Model().Box({0.5f, 0.18f, 0.22f}, kCream, {.at = {0, 1.13f, -0.1f}})}),
        BuildCar({1.5f, -0.2f, 1.12f, Model().Rod({0.32f, 1.22f, -0.75f}, {0.32f, 1.22f, 0.3f}, 0.04f, kInk).Mirror()}),
        BuildCar({0.75f, 0.15f, 1.05f, Model().Box({0.75f, 0.3f, 0.55f}, kWood, {.at = {0, 0.78f, -0.6f}})})};
    return models;
}

const CarMeshes& Racer() {
    static const CarMeshes racer =
        BuildCar({0.95f, -0.05f, 0.95f,
                  Model()
                      .Box({0.1f, 0.02f, 0.8f}, kCream, {.at = {0.1f, 1.01f, -0.05f}, .mirror = true})
                      .Box({0.07f, 0.25f, 0.12f}, kInk, {.at = {0.35f, 0.75f, -0.87f}, .mirror = true})
                      .Box({1.2f, 0.07f, 0.28f}, kCream, {.at = {0, 0.9f, -0.92f}})
                      .Box({1.3f, 0.34f, 0.2f}, kYellow, {.at = {0, 0.4f, 1.15f}})});
    return racer;
}

Material Paint(Color color) {
    return {.color = color, .glow = 0.1f, .gloss = 0.7f};
}

/// The meshes hang below an object of their own, which the show may move without moving a collider.
Object& AddLook(Object& car, const CarMeshes& meshes) {
    Object& look = car.AddChild("Look");
    // The meshes count from the road up, but a car's origin is its middle, so both go down by
    // kRideHeight. A wheel's lowest point, 0 in the mesh, ends at -0.5, level with the bottom of
    // kCarSize.
    look.AddChild("Paint", kDown * kRideHeight).Add<MeshView>(meshes.paint, Paint(kBlue));
    look.AddChild("Trim", kDown * kRideHeight).Add<MeshView>(meshes.trim);
    return look;
}

}  // namespace

Car& AddPlayerCar(Object& parent) {
    Object& object = parent.AddChild("Car", kUp * kRideHeight).SetLayer(Layer::kPlayer);
    // Heavy enough to ram the whole column at the finish. It is pressed onto the road, so any friction would stop it.
    object.Add<Body>().SetMass(60).SetDrag(0.4f).SetAngularDrag(1).FreezeRotation().SetCanSleep(false);
    object.Add<BoxCollider>(kCarSize).SetFriction(0);

    auto& car = object.Add<Car>();
    car.maxSpeed = 13;
    car.acc = 12;
    car.dist = 2.2f;
    car.wobbleScale = 28;
    car.sprintSpeed = {0, 4, 0};
    car.crashSpeed = {1.5f, 8, 5};
    car.crashRotate = {5, 2, -4};
    car.stackPos = object.AddChild("StackPos", {0, 0, 0.35f});

    auto& steering = object.Add<SlideMove>();
    steering.moveRange = 2.6f;
    steering.scale = 0.008f;

    object.Add<DriverShow>(AddLook(object, Racer()));
    return car;
}

// The root has the body, frozen in place and rotation, and the solid collider. Below it hang the
// models, switched off, each with a trigger of the same size and a look of its own. PropCar is
// handed two lists, the four models and five paints.
Object& AddParkedCarTemplate() {
    Object& object = Scene::AddTemplate("ParkedCar");
    // The tag_ of ParkedCarShow starts with this same word, so change the two together.
    object.tag = "Item";
    object.Add<Body>().SetDrag(0.1f).FreezePosition().FreezeRotation().SetCanSleep(false);
    object.Add<BoxCollider>(kCarSize).SetFriction(0.05f).SetBounciness(0.4f);
    auto& parked = object.Add<PropCar>();
    for (const CarMeshes& meshes : ParkedModels()) {
        Object& model = object.AddChild("Model");
        model.SetActive(false);
        model.Add<BoxCollider>(kCarSize).SetTrigger();
        AddLook(model, meshes);
        parked.cars.emplace_back(model);
    }
    for (const Color color : {kOrange, kYellow, kMint, kViolet, kPink}) parked.materials.push_back(Paint(color));
    object.Add<ParkedCarShow>();
    // Has to follow the loop, since it can only reach children that exist by now.
    return object.SetLayerOfSubtree(Layer::kCars);
}

}  // namespace GiantGame
