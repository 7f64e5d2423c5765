/*
 * Builds the whole scene in code: the manager, the tent, the turntable with its figure templates,
 * the stage, the cameras and the panels. AddTurntable comes before AddStage, which fills the
 * plane's list of stands and has the plane place the numbered spots. The stage becomes the
 * manager's level holder, while the turntable stands apart from it.
 */
#include "games/marquee/scene/MarqueeScene.h"

#include "art/Props.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "art/panels/Panels.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/WorldLabel.h"
#include "games/marquee/MarqueeGameManager.h"
#include "games/marquee/MarqueePlane.h"
#include "games/marquee/scene/Acts.h"
#include "games/marquee/scene/BigTop.h"
#include "games/marquee/scene/Rehearsal.h"

namespace MarqueeGame {
namespace {

constexpr float kPedestalHeight = 0.7f;

Model Stand() {
    return Drum(Art::kBlue, kStandHeight);
}
Model Pedestal() {
    return Drum(Art::kCoral, kPedestalHeight);
}
Model Spot() {
    return Model().Add(Shapes::Disc(0.52f), Art::kYellow);
}

// The collider and the MarqueePlayer sit together on the root, where Rehearsal looks for both on a
// spawned copy. The visible figure is a child with a turn and a scale of its own.
Object& AddFigureTemplate(Art::Preset preset) {
    Object& root = Scene::AddTemplate("Figure");
    root.Add<CapsuleCollider>(0.7f, 2.3f, kUp * 0.9f);
    Art::Figure& figure = Art::AddFigure(root, Art::OutfitOf(preset), Acts().front());
    // The root faces the audience. A cycle reads best from the side, with just enough turn to show the face.
    figure.Owner().SetLocalAngles({0, -68, 0}).SetLocalScale(0.94f);
    figure.View().material.glow = 0.12f;
    // Frozen, so that a figure holds the pose it is set to until something raises the speed.
    figure.Anim().speed = 0;
    Art::Place(figure.SocketAt(Art::Socket::RightHand), MeshOf<Wand>());
    root.Add<MarqueePlayer>().animator = figure.Anim();
    return root;
}

MarqueePlane& AddTurntable() {
    // Turned so that the six places are on the near side, running from left to right.
    Object& turntable = Scene::Add("Turntable", kTurntableTop).SetLocalAngles({0, 180, 0});
    turntable.Add<MeshView>(MeshOf<Turntable>(), Material{.glow = 0.1f});
    auto& plane = turntable.Add<MarqueePlane>();
    plane.radius = kRimRadius;
    plane.rotateSpeed = 360;  // At 24 frames a second, one figure a frame.
    // From 0 to 360 in steps of 5 takes 72 frames, which is three seconds at 24 a second.
    plane.step = 5;
    plane.animatorControllers = Acts();
    for (const Art::Preset preset :
         {Art::Preset::Player, Art::Preset::Sailor, Art::Preset::Scholar, Art::Preset::Punk}) {
        plane.playerPrefabs.emplace_back(AddFigureTemplate(preset));
    }
    return plane;
}

Object& AddStage(MarqueePlane& plane) {
    Object& stage = Scene::Add("Stage");
    // One stand more than the six poses, which leaves room for a decoy. The second number is z:
    // four stand in the row by the turntable and three nearer the camera.
    std::array<Vec2, 7> stands{{{-2.46f, -4.2f},
                                {-0.82f, -4.2f},
                                {0.82f, -4.2f},
                                {2.46f, -4.2f},
                                {-1.75f, -7.7f},
                                {0, -7.7f},
                                {1.75f, -7.7f}}};
    // The turntable's own shuffle is slight, so which stand is the first, the second and so on differs by level.
    Generator(static_cast<std::uint64_t>(GameManager::CurrentLevel())).Shuffle(stands);
    for (const Vec2& at : stands) {
        plane.holders.emplace_back(
            Art::Place(stage, MeshOf<Stand>(), {at.x, 0, at.y}).AddChild("Holder", kUp * kStandHeight));
    }

    for (int order = 0; order < MarqueePlayer::kPoses; ++order) {
        Object& spot = Art::Place(stage, MeshOf<Spot>(), kZero, 0, 1, {.castsShadow = false});
        plane.PlaceOnRim(spot, order);
        // Lifted only after it is placed, to lie above the turntable's highest flat layer, at
        // 0.02.
        spot.Move(kUp * 0.03f);
        spot.AddChild("Number", {0, -0.5f, 1.0f}).Add<WorldLabel>(std::to_string(order + 1), 0.6f);
    }

    // Hangs from the stage and not from the turntable, so it does not spin along.
    Art::Place(stage, MeshOf<Pedestal>(), kTurntableTop + kBack * 2.0f)
        .AddChild("Performer", kUp * kPedestalHeight)
        .Add<Rehearsal>();
    return stage;
}

void AddCameras(MarqueeGameManager& manager) {
    // The camera's axis meets the level of the turntable's top near z = -0.6, about the near edge,
    // so that the stands and the rim share the picture.
    auto& puzzle = Scene::Add("PuzzleCamera", {0, 12.2f, -22.1f}).SetLocalAngles({27.5f, 0, 0}).Add<CameraRig>();
    auto& zoetrope = Scene::Add("ZoetropeCamera", {0, 5.2f, -9}).SetLocalAngles({19, 0, 0}).Add<CameraRig>();
    puzzle.fieldOfView = 31;
    zoetrope.fieldOfView = 42;
    zoetrope.blendSeconds = 2;
    // Off at first, which leaves the view to the puzzle camera.
    zoetrope.SetEnabled(false);
    manager.vcams = {puzzle, zoetrope};
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("MarqueeGameManager").Add<MarqueeGameManager>();
    AddBigTop();
    MarqueePlane& plane = AddTurntable();
    manager.levelHolder = AddStage(plane);
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    AddCameras(manager);

    const Art::Panels panels = Art::AddPanels({.title = "Marquee",
                                               .hint = "Tap the poses in the order of the act",
                                               .handAt = {0.79f, 0.22f},
                                               .showsScore = false});
    panels.hud._scoreText->Owner().Parent()->SetActive(true);
    panels.hud.showHand = true;
    plane.hand = panels.hud.hand;
    // The number of hearts comes from hp, which must have its starting value by now.
    manager.hearts = Art::AddHearts(Art::AddGroup(panels.own, "Hearts"), manager.hp);
    // Below the stands.
    panels.tutorial.Owner().Find("Prompt")->SetLocalPosition({Art::Bottom(80), 0});
}

}  // namespace MarqueeGame
