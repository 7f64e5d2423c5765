#include "games/pancake/scene/PancakeScene.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"
#include "gameplay/DeadZone.h"
#include "games/pancake/PancakeGameManager.h"
#include "games/pancake/Sanwich.h"
#include "games/pancake/scene/Food.h"
#include "games/pancake/scene/Kitchen.h"
#include "games/pancake/scene/Sliceable.h"
#include "games/pancake/scene/TowerShot.h"

namespace PancakeGame {
namespace {

Object& AddPieceTemplate(const Food& food, Object& knife) {
    Object& piece = Scene::AddTemplate(food.name);
    piece.tag = "Player";
    piece.Add<Body>()
        .SetKinematic()
        .SetAngularDrag(1.5f)
        .FreezePosition({.z = true})
        .FreezeRotation({.x = true, .y = true});
    // Pieces only ever move in the plane of the screen, where a box has the same outline as a disc and lies stiller.
    piece.Add<BoxCollider>(Vec3{kPieceWidth, kPieceHeight, kPieceWidth}).SetFriction(1);
    piece.Add<Sanwich>();
    piece.Add<Art::SoundOnContact>(Art::Sounds::Thud());
    piece.Add<Sliceable>(knife, piece.Add<MeshView>(food.whole, Material{.glow = 0.15f}), food.rightHalf,
                         food.leftHalf);
    return piece;
}

void AddPieces(PancakeGameManager& manager) {
    Object& knife = Scene::AddTemplate("Knife");
    knife.Add<MeshView>(MeshOf<Art::Knife>(), Material{.gloss = 0.8f});
    knife.Add<Art::SoundOnEnable>(Art::Sounds::Slice());
    manager.knife = knife;

    for (const Food& bread : Breads()) manager.breadPrefabs.emplace_back(AddPieceTemplate(bread, knife));
    for (const Food& pancake : Pancakes()) manager.pancakePrefabs.emplace_back(AddPieceTemplate(pancake, knife));
}

void AddStack(PancakeGameManager& manager) {
    manager.LevelHolder = Scene::Add("LevelHolder");
    // The first four pieces start from the same height, which must clear three of them.
    manager.lookTarget = Scene::Add("LookTarget", {0, 4 * kPieceHeight, 0});
    // The shake scales the stack about its foot, so the top of a tall one moves by many times this.
    manager.scaleFactor = 0.012f;

    // Deep as well as wide, so that a piece on the counter is inside it however the stack's top has moved.
    Object& deadZone = Scene::Add("DeadZone", {0, -1.2f, 0});
    deadZone.Add<BoxCollider>(Vec3{60, 6, 6}, Vec3{0, -3, 0}).SetTrigger();
    deadZone.Add<DeadZone>();
    manager.deadZone = deadZone;
}

void AddCameras(PancakeGameManager& manager) {
    auto& play = Scene::Add("PlayCamera").SetLocalAngles({17, 0, 0}).Add<CameraRig>();
    play.follow = manager.lookTarget;
    play.offset = {0, 2.3f, -8.2f};
    play.damping = Vec3(0.35f);
    play.fieldOfView = 46;

    Object& end = Scene::AddTemplate("EndCamera");
    end.Add<TowerShot>(*manager.lookTarget);
    auto& ending = end.Add<CameraRig>();
    ending.fieldOfView = 46;
    ending.blendSeconds = 1.8f;
    manager.vcams = {play, ending};
}

void AddEffects(PancakeGameManager& manager) {
    Object& effects = Scene::Add("Effects");
    manager.confettiPs = Art::AddConfetti(effects);
    manager.psPerfect = Art::AddTwinkle(effects);
    Art::AddShockWave(manager.psPerfect->Owner(), Art::kYellow).SetScale(0.7f);

    // A run of perfect drops rings higher and higher.
    effects.Add<Art::OnRise>(GameManager::Score, [](float points) {
        if (points > 1) Audio::Play(Art::Sounds::Chime(), 1, std::min(0.85f + 0.06f * points, 1.6f));
    });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("PancakeGameManager").Add<PancakeGameManager>();
    manager.gradients = KitchenSkies();
    AddKitchen();
    AddStack(manager);
    AddPieces(manager);
    AddCameras(manager);
    AddEffects(manager);

    const Art::Panels panels = Art::AddPanels({.title = "Pancake",
                                               .hint = "Tap to drop each piece on the stack",
                                               .handAt = {0.74f, 0.56f},
                                               .startButton = true});
    // The multiplier goes when its bar runs out.
    panels.hud._comboText->Owner().SetParent(panels.hud.SliderCountDown->Owner());
}

}  // namespace PancakeGame
