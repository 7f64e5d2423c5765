/*
 * Puts the whole roulette scene together and fills in the fields of its RouletteGameManager.
 * BuildScene creates the manager first, because the contestants and the cameras are registered
 * with it. Then come the props, layouts and fairground, and at the end the panels, the cannon and
 * the Stagehand, each of which needs the one before.
 */
#include "games/roulette/scene/RouletteScene.h"

#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "games/roulette/RouletteGameManager.h"
#include "games/roulette/scene/Arena.h"
#include "games/roulette/scene/Contestants.h"
#include "games/roulette/scene/Course.h"
#include "games/roulette/scene/FairProps.h"
#include "games/roulette/scene/Fairground.h"
#include "games/roulette/scene/Gunnery.h"
#include "games/roulette/scene/Stagehand.h"

namespace RouletteGame {
namespace {

// Stores the rig in the manager's slot for this view, so vcams must already be long enough. Only
// the menu view starts enabled.
CameraRig& AddView(RouletteGameManager& manager, int index, Vec3 at, float pitch, float blendSeconds) {
    auto& rig = Scene::Add("View", at).SetAngles({pitch, 0, 0}).Add<CameraRig>();
    rig.fieldOfView = 50;
    rig.blendSeconds = blendSeconds;
    rig.SetEnabled(index == RouletteGameManager::kMenuView);
    manager.vcams.at(index) = rig;
    return rig;
}

void AddCameras(RouletteGameManager& manager) {
    using Game = RouletteGameManager;
    // The podium view must keep the highest index, or a later at() would be out of range.
    manager.vcams.resize(Game::kPodiumView + 1);
    AddView(manager, Game::kMenuView, {0, 8.8f, -8}, 41, 0);
    AddView(manager, Game::kSpinView, {0, 11.2f, -5}, 63, 0.6f);
    AddView(manager, Game::kPodiumView, kPodium + Vec3{0, 2.8f, -10.5f}, 10.5f, 0.9f);
    // Close behind the muzzle, so that the fall of a ball makes up for the parallax and it lands under the reticle.
    AddView(manager, Game::kAimView, kStand + Vec3{0, 2.5f, -1.05f}, 12, 0.45f);

    // The walk and hit views are the ones with an offset and damping. The others get just a fixed
    // place and pitch.
    CameraRig& walk = AddView(manager, Game::kWalkView, {0, 7.5f, -12}, 28, 0.9f);
    walk.offset = {0, 7.5f, -10.8f};
    walk.damping = {0.6f, 0, 0.3f};

    CameraRig& hit = AddView(manager, Game::kHitView, kZero, 0, 0.6f);
    hit.offset = {1.6f, 5.2f, -3.6f};
    hit.lookDamping = 0.05f;
    hit.damping = Vec3(0.2f);
    hit.inRealTime = true;
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("RouletteGameManager").Add<RouletteGameManager>();
    manager.shooterIndex = -1;
    // Stagehand also times the cannon by this: it waits dura2 - 0.6 = 2 seconds after the shooter
    // is chosen before raising it.
    manager.dura2 = 2.6f;
    // A light pull keeps shots flat and falls long.
    manager.gravity = 5;
    manager.shootPos = Scene::Add("Stand", kStand);
    manager.safePos = Scene::Add("Safe", {0, 0, kLaneEnd});
    // Stagehand ticks by this object's turn about y and later shrinks it away, so the mesh sits on
    // the object itself.
    manager.bottle = Scene::Add("Bottle");
    manager.bottle->Add<MeshView>(MeshOf<Bottle>(), Material{.glow = 0.1f, .gloss = 1});
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    manager.LevelPrefabs = AddLayouts();
    manager.obstacles = AddObstacles();
    AddFairground();
    AddContestants(manager);
    AddCameras(manager);

    const Art::Panels panels = Art::AddPanels({.title = "Roulette",
                                               .hint = "Drag to dodge, or aim and let go",
                                               .gesture = "sideways",
                                               .handAt = {0.5f, 0.23f},
                                               .showsScore = false});
    // The cannon's reticle goes under the panels' own widgets, so the panels have to exist by now.
    // The Stagehand keeps a reference to the cannon.
    Scene::Add("Stagehand").Add<Stagehand>(AddCannon(panels.own));
}

}  // namespace RouletteGame
