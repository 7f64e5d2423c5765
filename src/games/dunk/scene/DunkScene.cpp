#include "games/dunk/scene/DunkScene.h"

#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Ragdoll.h"
#include "art/panels/Panels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Assets.h"
#include "games/dunk/DunkBody.h"
#include "games/dunk/DunkGameManager.h"
#include "games/dunk/Flipper.h"
#include "games/dunk/scene/Lagoon.h"
#include "games/dunk/scene/Layouts.h"

namespace DunkGame {
namespace {

constexpr Vec3 kPivot{-4.5f, -0.2f, 0};
constexpr Vec3 kBatSize{3.5f, 0.7f, 1.7f};
constexpr float kRestAngle = -25;

Model Bat() {
    return Model(Shapes::kHigh)
        .Box(kBatSize, Art::kViolet, {.at = kRight * (kBatSize.x / 2), .round = 0.3f})
        .Box({kBatSize.x - 0.9f, 0.1f, kBatSize.z - 0.4f}, Art::kCream,
             {.at = {kBatSize.x / 2 + 0.15f, kBatSize.y / 2 - 0.04f, 0}})
        .Cylinder(0.5f, kBatSize.z + 0.1f, Art::kViolet, {.angles = {90, 0, 0}})
        .Cylinder(0.26f, kBatSize.z + 0.5f, Art::kGold, {.angles = {90, 0, 0}});
}

Model Piles() {
    Model piles;
    for (const float z : {-1.0f, 1.0f}) piles.Cylinder(0.3f, 4, Art::kWood, {.at = {0, -1.8f, z}});
    return piles;
}

/// A short stroke, since a long one carries the ragdoll round and throws it backward.
/// The throw comes mostly from the swing itself. `force` is paid per frame of contact, which is two frames or three by
/// chance, so a large one would make the same press throw differently each time.
Object& AddFlipper() {
    Art::Place(Scene::Add("Pier", kPivot), MeshOf<Piles>());
    Object& bat = Scene::Add("Flipper", kPivot).SetLocalAngles({0, 0, kRestAngle});
    bat.Add<MeshView>(MeshOf<Bat>(), Material{.glow = 0.15f});
    bat.Add<Body>().SetKinematic();
    bat.Add<BoxCollider>(kBatSize, kRight * (kBatSize.x / 2)).SetFriction(1.5f);
    bat.Add<AudioSource>(Art::Sounds::Whoosh());
    auto& flipper = bat.Add<Flipper>();
    flipper.startAngle = kRestAngle;
    flipper.endAngle = -14;
    flipper.rotateSpeed = 295;
    flipper.force = 0.1f;
    return bat;
}

/// The figure's own ragdoll has its hands on its forearms; this one must hang by a wrist.
Body& AddHand(Art::Figure& figure, Art::Bone bone) {
    Object& hand = figure.BoneAt(bone);
    Body& body = hand.Add<Body>().SetMass(1.2f).SetAngularDrag(4);
    hand.Add<SphereCollider>(0.06f);
    hand.Add<RagdollJoint>(hand.Parent()->Get<Body>(), RagdollOptions{.swing = 360, .twist = 360});
    return body;
}

/// On its back on the bat, with its head toward the pivot.
DunkPlayer& AddRagdoll(const Object& bat) {
    Object& root = Scene::Add("DunkPlayer");
    root.SetPose(bat.PointToWorld({3.1f, kBatSize.y / 2 + 0.3f, 0}), bat.Rotation() * LookRotation(kUp, kLeft));
    root.Add<Body>().SetKinematic();
    auto& player = root.Add<DunkPlayer>();

    Art::Figure& figure =
        Art::AddFigure(root, {.top = Art::Shirt::Tank, .pants = Art::Pants::Shorts, .hat = Art::Hat::Headband});
    figure.Anim().SetEnabled(false);
    figure.View().material.glow = 0.15f;
    Art::AddRagdoll(figure);
    player.rController = AddHand(figure, Art::Bone::HandR);
    player.lController = AddHand(figure, Art::Bone::HandL);
    player.item = Art::Place(figure.SocketAt(Art::Socket::RightHand), MeshOf<Art::Basketball>(), kUp * 0.3f);
    for (const Ref<Body>& part : figure.Owner().GetAllBelow<Body>()) part->Owner().Add<DunkBody>().DunkPlayer = player;

    GameManager::Subscribe(figure, [figure = Ref(figure)](GamePhase, GamePhase phase) {
        if (phase != GamePhase::SUCCESS) return;
        figure->SetFace(Art::Face::Grin);
        // Or it would swing from the hoop for minutes.
        for (const Ref<Body>& part : figure->Owner().GetAllBelow<Body>()) part->SetDrag(1.2f);
    });
    return player;
}

/// Stands still, seeing the whole flight, and closes in on the ragdoll once it has won.
void AddCameras(DunkGameManager& manager, const DunkPlayer& player) {
    auto& wide = Scene::Add("Camera", {0.25f, 6, -24.5f}).SetLocalAngles({7, 0, 0}).Add<CameraRig>();
    auto& close = Scene::Add("WinCamera").SetLocalAngles({12, 0, 0}).Add<CameraRig>();
    wide.fieldOfView = close.fieldOfView = 44;
    close.follow = player.Owner().Find("Hips");
    close.offset = {0, 2.4f, -12};
    close.damping = Vec3(0.5f);
    close.blendSeconds = 1.5f;
    close.SetEnabled(false);
    manager.vcams = {wide, close};
    GameManager::Subscribe(close, [](GamePhase, GamePhase phase) {
        if (phase == GamePhase::SUCCESS) DunkGameManager::Instance().SwitchCamera(1);
    });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("DunkGameManager").Add<DunkGameManager>();
    manager.gradients = LagoonSkies();
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    AddLagoon();
    for (const Layout& layout : Assets::LoadList("dunk/layouts.json", ReadLayout))
        manager.LevelPrefabs.emplace_back(AddLayout(layout));

    DunkPlayer& player = AddRagdoll(AddFlipper());
    const Object& layout = *manager.LevelPrefabs[GameManager::LevelIndex(Count(manager.LevelPrefabs))];
    player.target = layout.Find("Target");
    player.targetHand = layout.Find("TargetHand");
    AddCameras(manager, player);

    Art::AddPanels({.title = "Dunk",
                    .hint = "Hold to flip, at just the right moment",
                    .gesture = "hold",
                    .handAt = {0.3f, 0.2f},
                    .showsScore = false});
}

}  // namespace DunkGame
