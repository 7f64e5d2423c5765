/*
 * Builds the survival sample's pickups and its crate out of mesh models, colliders and components.
 * Pickups go through AddItem, which adds the "Solid" child first and the mesh second, and the
 * callers then pose the mesh as Child(1), so that order has to stay. The crate is put together on
 * its own, from a base and a lid that its animation turns by name.
 */
#include "samples/survival/scene/Items.h"

#include "art/Props.h"
#include "art/motion/Idle.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "samples/survival/Axe.h"
#include "samples/survival/Crate.h"
#include "samples/survival/FirstAid.h"
#include "samples/survival/Food.h"
#include "samples/survival/Gem.h"
#include "samples/survival/Key.h"

namespace SurvivalSample {
namespace {

using namespace Art;

constexpr float kReach = 0.8f;  ///< Of an item's trigger, units.

/// Along y, so that it stands up out of the fist with its blade ahead.
Model AxeModel() {
    return Model()
        .Rod(kDown * 0.15f, kUp * 0.72f, 0.04f, kWood)
        .Box({0.06f, 0.22f, 0.26f}, kSteel, {.at = {0, 0.62f, 0.12f}, .round = 0.03f})
        .Box({0.07f, 0.25f, 0.05f}, kCream, {.at = {0, 0.62f, 0.26f}, .round = 0.02f});
}

Model KeyModel() {
    return Model()
        .Torus(0.1f, 0.03f, kGold, {.angles = {90, 0, 0}})
        .Rod(kForward * 0.1f, kForward * 0.42f, 0.03f, kGold)
        .Box({0.03f, 0.1f, 0.05f}, kGold, {.at = {0, -0.05f, 0.36f}, .round = 0})
        .Box({0.03f, 0.07f, 0.05f}, kGold, {.at = {0, -0.04f, 0.27f}, .round = 0});
}

Model FirstAidModel() {
    return Model()
        .Box({0.5f, 0.32f, 0.36f}, kCream, {.at = kUp * 0.16f, .round = 0.06f})
        .Box({0.08f, 0.2f, 0.02f}, kRed, {.at = {0, 0.16f, 0.18f}, .round = 0})
        .Box({0.2f, 0.08f, 0.02f}, kRed, {.at = {0, 0.16f, 0.18f}, .round = 0})
        .Rod({-0.1f, 0.32f, 0}, {0.1f, 0.32f, 0}, 0.025f, kInk);
}

Model AppleModel() {
    return Model()
        .Ball(0.18f, {kRed, kCoral}, {.at = kUp * 0.18f, .scale = {1, 0.9f, 1}})
        .Rod(kUp * 0.32f, {0.02f, 0.42f, 0}, 0.015f, kBark)
        .Ball(0.06f, kLeaf, {.at = {0.07f, 0.4f, 0}, .scale = {1.4f, 0.4f, 0.8f}});
}

Model CrateBase() {
    return Model()
        .Box({1.2f, 0.75f, 0.9f}, kWood, {.at = kUp * 0.375f, .round = 0.05f})
        .Box({1.24f, 0.1f, 0.94f}, kBark, {.at = kUp * 0.2f, .round = 0.03f})
        .Box({1.24f, 0.1f, 0.94f}, kBark, {.at = kUp * 0.6f, .round = 0.03f});
}

/// Hinged at its origin, along its back edge.
Model CrateLid() {
    // The board is 0.96 deep and centred 0.48 ahead, which puts its back edge on the origin.
    return Model()
        .Box({1.26f, 0.14f, 0.96f}, kWood.Lighter(0.1f), {.at = {0, 0.07f, 0.48f}, .round = 0.05f})
        .Box({0.2f, 0.1f, 0.06f}, kGold, {.at = {0, 0.02f, 0.97f}, .round = 0.02f});
}

/// The item stands on the ground with its reach around it; its solid box lets it land when thrown.
template <class Kind>
Kind& AddItem(std::string name, std::string_view emoji, EItemType type, const MeshPtr& mesh, Vec3 at, Vec3 box) {
    Object& object = Scene::Add(name, at);
    auto& item = object.Add<Kind>();
    // Moved only here, because Scene::Add above still needed the text.
    item.Name = std::move(name);
    item.Image = emoji;
    item.ItemType = type;
    // The angle follows from the starting x, so that dropped items come to lie differently: x =
    // -1.6 gives -64, x = 1.5 gives 60.
    item.DropRotation = {0, at.x * 40, 0};
    object.Add<SphereCollider>(kReach, kUp * 0.3f).SetTrigger();
    // Raised by half its height, so the box rests on the object's origin: one 0.2 high is centred
    // at 0.1. Only this child is on the item layer, which ignores the player; the trigger on the
    // parent stays off it.
    object.AddChild("Solid", kUp * (box.y / 2)).SetLayer(kItemLayer).Add<BoxCollider>(box);
    Place(object, mesh, kZero, 0, 1, {.glow = 0.2f});
    return item;
}

}  // namespace

void AddAxe(Vec3 at) {
    auto& axe = AddItem<Axe>("Axe", "🪓", EItemType::Weapon, MeshOf<AxeModel>(), at, {0.9f, 0.2f, 0.4f});
    // The model stands along y. A quarter turn about z lays its shaft, 0.87 long, along x, where
    // the solid box has its 0.9 side. Only the mesh is turned, not the item itself.
    axe.Owner().Child(1).SetLocalAngles({0, 0, 90}).SetLocalPosition(kUp * 0.05f);
    axe.PickPosition = kZero;
    axe.PickRotation = kZero;
}

void AddGem(Vec3 at) {
    auto& gem = AddItem<Gem>("Gem", "💎", EItemType::Default, MeshOf<Art::Gem>(), at, Vec3(0.4f));
    // Scale and spin go to the mesh alone, so the trigger and the solid box keep their size and
    // the item's own rotation stays free for holding and dropping.
    gem.Owner().Child(1).SetLocalScale(0.7f).Add<Idle>(IdleMotion{.spin = {0, 90, 0}});
    gem.PickPosition = {0, 0.1f, 0.1f};
    gem.PickRotation = kZero;
}

void AddKey(Vec3 at) {
    auto& key = AddItem<Key>("Key", "🔑", EItemType::Default, MeshOf<KeyModel>(), at, {0.25f, 0.1f, 0.5f});
    // The bit points down in the model, and the quarter turn lays it flat on the ground.
    key.Owner().Child(1).SetLocalAngles({0, 0, 90}).SetLocalPosition(kUp * 0.04f);
    key.PickPosition = {0, 0, 0.05f};
    key.PickRotation = kZero;
}

void AddFirstAid(Vec3 at) {
    auto& aid = AddItem<FirstAid>("First aid", "🩹", EItemType::Consumable, MeshOf<FirstAidModel>(), at,
                                  {0.5f, 0.32f, 0.36f});
    aid.InteractText = "Press F to pick up the first aid kit";
}

void AddFood(Vec3 at) {
    auto& apple = AddItem<Food>("Apple", "🍎", EItemType::Consumable, MeshOf<AppleModel>(), at, Vec3(0.36f));
    apple.InteractText = "Press F to pick up the apple";
}

void AddCrate(Vec3 at, float yaw) {
    // Built at the first call and shared by later crates. While "open" is set, the lid swings to
    // -110 degrees about x by time 0.35 and stays there.
    static const StateMachinePtr motions =
        StateMachine("Shut", Clip::Still())
            .While("open", Clip::Once({{0, {}}, {0.35f, Posture{{"Lid", {-110, 0, 0}}}}}))
            .Build();
    Object& crate = Scene::Add("Crate", at).SetAngles({0, yaw, 0});
    crate.Add<Crate>().Name = "Crate";
    // The reach has to extend beyond the solid box, whose half sides are 0.6 and 0.45, or the
    // player could never get into it.
    crate.Add<SphereCollider>(1.5f, kUp * 0.4f).SetTrigger();
    // 0.9 high from the ground up, which covers the base of 0.75 and the shut lid of 0.14 on top.
    crate.AddChild("Solid", kUp * 0.45f).Add<BoxCollider>(Vec3{1.2f, 0.9f, 0.9f});
    crate.Add<Animator>(motions);
    Object& base = Place(crate, MeshOf<CrateBase>(), kZero, 0, 1, {.glow = 0.2f});
    base.name = "Box";
    // The hinge sits at the top of the base and 0.48 behind its centre, so the shut lid spans
    // -0.48 to 0.48. The name has to match the one in the opening clip.
    Place(crate, MeshOf<CrateLid>(), {0, 0.75f, -0.48f}, 0, 1, {.glow = 0.2f}).name = "Lid";
}

}  // namespace SurvivalSample
