/*
 * Assembles the playable survival scene and ties its parts together. The player comes before the
 * camera and the HUD, because the camera is placed relative to it and the HUD needs the inventory
 * that is created on it. The state machine built here uses the trigger and flag names that the
 * player controller expects, and the pickup clip sends the event on which it takes the item.
 */
#include "samples/survival/scene/SurvivalScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/figure/Clips.h"
#include "art/figure/Figure.h"
#include "art/panels/Layout.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "samples/survival/DamageSource.h"
#include "samples/survival/GameManager.h"
#include "samples/survival/MovingPlatform.h"
#include "samples/survival/PlayerController.h"
#include "samples/survival/PlayerFollow.h"
#include "samples/survival/scene/Items.h"
#include "samples/survival/scene/SurvivalHud.h"

namespace SurvivalSample {
namespace {

using namespace Art;

constexpr Vec2 kYard{16, 16};
constexpr Vec3 kDeck{2.6f, 0.24f, 2.6f};  ///< Low enough to walk onto.

StateMachinePtr Motions() {
    const Posture reach = Postures::Crouch(42).With(
        {{"Chest", {38, 0, 0}}, {"Head", {-10, 0, 0}}, {"ArmR", {-62, 0, 12}}, {"ForearmR", {-20, 0, 0}}});
    // The hand rests in the reach pose from 0.3 to 0.4, and the event falls in the middle of that,
    // so the item is taken while the hand is still.
    const Clip pickup = Clip::Once({{0, Postures::Stand()}, {0.3f, reach}, {0.4f, reach}, {0.75f, Postures::Stand()}})
                            .WithEvent(0.35f, "Pickup");
    // State names double as the animator's triggers and flags, so a rename has to be made in
    // PlayerController too, which also hashes "attack_1". The throw is an overlay on the upper
    // body, so the legs keep on with the state below it.
    return StateMachine("Idle", Clips::Idle())
        .While("run", Clips::Run())
        .While("is_in_air", Clips::Jump())
        .Once("tr_pickup", pickup)
        .Once("attack_1", Clips::Punch())
        .Overlay("tr_drop", Clips::Throw().Only(UpperBody()))
        .Once("tr_talk", Clips::Cheer2())
        .Hold("death", Clips::Die())
        .Build();
}

Model Deck() {
    // The cream inlay is centred on the top face, so half of its 0.02 shows above the deck, with a
    // margin of 0.25 on each side.
    return Model()
        .Box(kDeck, {kMint.Darker(0.15f), kMint}, {.round = 0.08f})
        .Box({kDeck.x - 0.5f, 0.02f, kDeck.z - 0.5f}, kCream, {.at = kUp * (kDeck.y / 2), .round = 0});
}

Model Embers() {
    Model embers;
    embers.Cylinder(1.5f, 0.06f, {kRed.Darker(0.2f), kCoral}, {.at = kUp * 0.03f});
    for (int i = 0; i < 9; ++i) {
        const float angle = 40.0f * static_cast<float>(i);
        // Nine steps of 40 degrees close the circle. The x radius grows from 0.3 to 1.26 while the
        // z radius stays 0.9, which scatters the flames yet keeps them on the disc of radius 1.5.
        // A cone is 0.4 high, so a centre at 0.2 stands it on the ground.
        const Vec3 at{CosDeg(angle) * (0.3f + 0.12f * static_cast<float>(i)), 0.2f, SinDeg(angle) * 0.9f};
        embers.Cone(0.16f, 0.01f, 0.4f, {kOrange, kYellow}, {.at = at});
    }
    return embers;
}

void AddPlatform(Vec3 from, Vec3 to) {
    Object& deck = Scene::Add("Platform", from);
    // Kinematic, so that the deck goes where it is moved and neither gravity nor a rider pushes
    // it.
    deck.Add<Body>().SetKinematic();
    // The solid top lies 0.12 above the origin, and the trigger below spans 0.1 to 1.1, so feet on
    // the deck are just inside it.
    deck.Add<BoxCollider>(kDeck);
    // The rider's origin stands on the deck, inside this.
    deck.Add<BoxCollider>(Vec3{kDeck.x - 0.2f, 1, kDeck.z - 0.2f}, kUp * 0.6f).SetTrigger();
    Place(deck, MeshOf<Deck>(), kZero, 0, 1, {.glow = 0.2f});
    auto& platform = deck.Add<MovingPlatform>();
    // The waypoints are objects of the scene and not children of the deck, or they would travel
    // along with it.
    platform.Positions = {Scene::Add("Waypoint A", from), Scene::Add("Waypoint B", to)};
}

void AddDamageArea(Vec3 at) {
    Object& area = Scene::Add("Embers", at);
    // Centred at half its height, so the zone reaches from the ground up to 1.4.
    area.Add<BoxCollider>(Vec3{2.6f, 1.4f, 2.6f}, kUp * 0.7f).SetTrigger();
    area.Add<DamageSource>();
    Place(area, MeshOf<Embers>(), kZero, 0, 1, {.glow = 0.6f, .castsShadow = false});
}

// Also hands back the new inventory through the pointer, for the HUD that is built later.
PlayerController& AddPlayer(Vec3 at, Inventory*& inventory) {
    static const StateMachinePtr motions = Motions();
    Object& object = Scene::Add("Player", at);
    object.tag = "Player";
    object.SetLayer(kPlayerLayer);
    // A height of 1.8 centred at 0.9 puts the object's origin at the feet, which the platform's
    // trigger relies on.
    object.Add<CharacterMover>(0.35f, 1.8f, kUp * 0.9f);
    inventory = &object.Add<Inventory>();
    auto& player = object.Add<PlayerController>();
    player.Inventory = *inventory;
    Figure& figure = AddFigure(object, {}, motions);
    // The socket belongs to the figure, so the figure has to be added first.
    player.Hand = figure.SocketAt(Socket::RightHand);
    return player;
}

}  // namespace

void BuildScene() {
    Object& manager = Scene::Add("GameManager");
    auto& game = manager.Add<GameManager>();
    Physics::SetLayersCollide(kItemLayer, kPlayerLayer, false);

    Object& yard = AddPlayground(kYard);
    // The yaw comes from x, so copies of the same rock look different: x = -6 gives -222.
    for (const Vec3& at : {Vec3(-6, 0, -5.5f), Vec3(6.2f, 0, 6), Vec3(-6.4f, 0, 6.3f)})
        Place(yard, MeshOf<Rock>(), at, 37 * at.x).Add<BoxCollider>();
    Place(yard, MeshOf<Barrel>(), {5.8f, 0, -6}).Add<BoxCollider>();

    // Null until AddPlayer fills it in; AddHud below dereferences it, so it has to come after.
    Inventory* inventory = nullptr;
    PlayerController& player = AddPlayer({0, 0.02f, -3}, inventory);
    game.Player = player;

    AddAxe({-1.6f, 0, -1});
    AddGem({1.5f, 0, -0.5f});
    AddGem({2.3f, 0, 1.2f});
    AddKey({-3, 0, 1.5f});
    AddFirstAid({0.4f, 0, 2.4f});
    AddFood({-1.4f, 0, 3.4f});
    AddFood({-0.6f, 0, 4.4f});
    AddFood({6, 0, 4.8f});
    AddCrate({-4.6f, 0, 4.4f}, 25);
    // At half its height the deck rests on the ground, and both waypoints share x, so it slides 7
    // units along z.
    AddPlatform({4, kDeck.y / 2, -3.5f}, {4, kDeck.y / 2, 3.5f});
    AddDamageArea({-4.4f, 0, -2.4f});

    // PlayerFollow measures its offset from this placement when it starts. The height of 5.6 lies
    // inside its band of 1.5 to 6.5; outside it, small pitches would be refused.
    Object& camera = Scene::Add("Camera", player.Owner().Position() + Vec3(0, 5.6f, -8.4f));
    auto& rig = camera.Add<CameraRig>();
    rig.fieldOfView = 55;
    rig.blendSeconds = 0;
    camera.LookAt(player.Owner().Position());
    camera.Add<PlayerFollow>().PlayerTransform = player.Owner();

    player.Hud = AddHud(*inventory);
    Object& caption = AddCaption("Survival",
                                 "WASD walk, F picks up, 1-9 or a tap uses, drag out drops, R throws, "
                                 "middle button looks round");
    // Three lines, so they start lower than a one-line hint would.
    caption.Child(1).SetLocalPosition({Top(290), 0}).Get<Label>()->style.wrap = true;
}

}  // namespace SurvivalSample
