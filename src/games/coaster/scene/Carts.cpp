/*
 * Builds the templates that meet on a track: train carts, loose carts to collect and racks of
 * spikes. Their shape is a contract with Cart and Coaster, which look for tags, for colliders on
 * certain objects and for the rolling part as the first child. What can touch sits at kRideHeight
 * from the axis, so rolling the head swings its nose round into an item or a trap, or clear of it.
 */
#include "games/coaster/scene/Carts.h"

#include "art/Props.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "games/coaster/Cart.h"

namespace CoasterGame {
namespace {

using namespace Art;

Model Tub(Color paint) {
    Model tub(12);
    tub.Box({1.15f, 0.62f, 1.6f}, paint, {.at = kUp * 1.05f, .round = 0.26f})
        .Box({0.85f, 0.1f, 0.9f}, kInk.Lighter(0.15f), {.at = {0, 1.33f, 0.1f}})
        .Box({1.2f, 0.12f, 1.3f}, kWhite, {.at = kUp * 1.02f})
        .Box({0.9f, 0.45f, 0.18f}, paint.Lighter(0.35f), {.at = {0, 1.45f, 0.66f}})
        .Ball(0.13f, kCream, {.at = {0.32f, 1.12f, -0.76f}, .sides = 8, .mirror = true});
    // Two places, each mirrored, make four wheels.
    for (const float z : {-0.5f, 0.5f})
        tub.Cylinder(0.2f, 0.14f, kInk, {.at = {0.48f, 0.66f, z}, .angles = {0, 0, 65}, .sides = 10, .mirror = true});
    return tub;
}

Model TrainTub() {
    return Tub(kBlue);
}
Model GoldenTub() {
    return Tub(kGold).Add(Star(), {.at = kUp * 1.95f, .scale = Vec3(0.8f)});
}

/// A spiked ball on a stalk.
Model Spikes() {
    // Seven spikes round the ball, laid over by 90 degrees to stand in the plane across the track;
    // one more points along it. The stalk is as long as the ride height, so it ends on the axis.
    const Model ring =
        Model(6).Cone(0.15f, 0.01f, 0.4f, kWhite, {.at = kForward * 0.6f, .angles = {90, 0, 0}, .round = 0}).Around(7);
    return Model(12)
        .Ball(0.48f, kRed)
        .Add(ring, {.angles = {90, 0, 0}})
        .Cone(0.15f, 0.01f, 0.4f, kWhite, {.at = kForward * 0.6f, .angles = {90, 0, 0}, .round = 0, .sides = 6})
        .Rod(kZero, kDown * kRideHeight, 0.09f, kInk);
}

/// Seated, waving both arms.
StateMachinePtr Riding() {
    // The left angle is negated, as the arms mirror each other. The chest leans by a fifth of the
    // difference: (135 - 105) / 5 = 6 degrees, then -6 at the other key.
    const auto wave = [](float right, float left) {
        return Postures::Seated().With({{"ArmR", {-10, 0, right}},
                                        {"ArmL", {-10, 0, -left}},
                                        {"ForearmR"},
                                        {"ForearmL"},
                                        {"Chest", {0, 0, (right - left) / 5}}});
    };
    return StateMachine("Ride", Clip::Loop(0.9f, {{0, wave(135, 105)}, {0.45f, wave(105, 135)}})).Build();
}

/// Each copy of the template gets a passenger of its own.
class Passenger final : public Component {
public:
    void OnStart() override {
        const Ref<Figure> figure = Owner().GetBelow<Figure>();
        // Gives outfits 1 to 6 in turn, so siblings 0 and 6 dress alike. Outfit 0 is never used
        // here.
        figure->Wear(OutfitOf(1 + Owner().SiblingIndex() % 6).ForCrowd());
        // The sibling's index shifts the wave, so that neighbours do not move in step.
        figure->Anim().Play("Ride", 0.3f * static_cast<float>(Owner().SiblingIndex()));
    }
};

}  // namespace

Object& AddTrainCart(bool isHead) {
    static const StateMachinePtr riding = Riding();
    Object& cart = Scene::AddTemplate("Cart");
    cart.Add<Body>().SetKinematic();
    cart.Add<Cart>().isHead = isHead;

    // Must stay the cart's first child, since Coaster rolls Child(0). Seat and nose hang below it
    // and turn with it.
    Object& roll = Place(cart, MeshOf<TrainTub>(), kZero, 0, 1, {.glow = 0.15f, .gloss = 0.6f});
    // Turned by 180 degrees because the cart is built facing -z.
    AddFigure(roll.AddChild("Seat", {0, 1.12f, 0.2f}).SetLocalAngles({0, 180, 0}).SetLocalScale(0.72f), {}, riding);
    if (isHead) {
        // Only the head can touch things, and it does so with this small ball, which circles the
        // axis as the cart rolls.
        roll.AddChild("Nose", kUp * kRideHeight).Add<SphereCollider>(0.3f).SetTrigger();
    } else {
        cart.Add<Passenger>();
    }
    return cart;
}

Object& AddLooseCartTemplate() {
    Object& root = Scene::AddTemplate("LooseCart");
    // Tag, trigger and Cart belong on this child and not on the root: a pickup destroys the parent
    // of what was touched, and so takes the model along. The Cart also makes the item count toward
    // the goal.
    Object& item = root.AddChild("Item", kUp * kRideHeight);
    item.tag = "Item";
    item.Add<Cart>();
    item.Add<SphereCollider>(0.8f).SetTrigger();
    Place(root, MeshOf<GoldenTub>(), kZero, 0, 1, {.glow = 0.4f})
        .Add<Idle>(IdleMotion{.swell = 0.05f, .seconds = 0.7f});
    return root;
}

Object& AddRackTemplate() {
    Object& rack = Scene::AddTemplate("Rack");
    for (const float roll : {0.0f, 120.0f, 240.0f}) {
        const Quat turn = Euler(0, 0, roll);
        // Turned and moved by the same rotation, so the stalk points back at the axis. At 120
        // degrees the ball's height is 1.3 * cos 120 = -0.65. Each has a body of its own, so only
        // the one that is hit falls.
        Object& trap =
            Place(rack, MeshOf<Spikes>(), turn * kUp * kRideHeight, 0, 1, {.glow = 0.25f}).SetLocalRotation(turn);
        trap.tag = "Trap";
        trap.Add<Body>().SetKinematic();
        trap.Add<BoxCollider>(Vec3{0.6f, 0.8f, 0.6f}).SetTrigger();
    }
    return rack;
}

}  // namespace CoasterGame
