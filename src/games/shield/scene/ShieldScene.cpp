/*
 * Assembles the scene of the shield game. BuildScene creates the manager and the garrison, then
 * the sky and the collision rules, then the course for the current level, and last the panels, the
 * knight and the cameras. The order follows the needs: the course takes the garrison, the knight
 * takes the panels, and the cameras take the knight.
 */
#include "games/shield/scene/ShieldScene.h"

#include "art/Skies.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "games/shield/ShieldGameManager.h"
#include "games/shield/scene/Course.h"
#include "games/shield/scene/Knight.h"
#include "games/shield/scene/Layers.h"

namespace ShieldGame {
namespace {

void SetUpLayers() {
    using namespace Layer;
    // Clears each pair that has a layer from kPlayer up, a layer with itself included, so that
    // only the pairs listed below meet. It must run before them.
    for (int a = kPlayer; a <= kZone; ++a) {
        for (int b = kGround; b <= a; ++b) Physics::SetLayersCollide(a, b, false);
    }
    const auto meet = [](int layer, std::initializer_list<int> others) {
        for (const int other : others) Physics::SetLayersCollide(layer, other, true);
    };
    meet(kGround, {kRim, kArcher, kBarrel, kFallenArrow});
    meet(kPlayer, {kArrow, kArcher, kBarrel, kZone});
    meet(kReach, {kCoin, kArcher});
    // Arrows meet only this trigger and the player, so they pass through the rim and the ground.
    meet(kGuard, {kArrow});
    meet(kRim, {kArcher, kBarrel});
    meet(kArcher, {kZone});
}

void AddCameras(ShieldGameManager& manager, Object& knight) {
    auto& play = Scene::Add("PlayCamera").SetLocalAngles({54, 0, 0}).Add<CameraRig>();
    play.follow = knight;
    play.offset = {0, 19, -10.2f};
    play.damping = Vec3(0.25f);
    play.fieldOfView = 46;

    auto& win = Scene::Add("WinCamera").SetLocalAngles({20, 0, 0}).Add<CameraRig>();
    win.follow = knight;
    win.offset = {0, 5.35f, -12};
    win.fieldOfView = 50;
    win.SetEnabled(false);
    // Play comes first, and is the one left enabled.
    manager.vcams = {play, win};
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("ShieldGameManager").Add<ShieldGameManager>();
    const Garrison garrison = AddGarrison(Scene::Add("GoPool").Add<GoPool>());
    Environment::Current() = Art::DaySky();
    Environment::Current().shadowDistance = 42;
    SetUpLayers();

    const std::vector<Layout> layouts = LoadLayouts();
    for (const Layout& layout : layouts) manager.LevelPrefabs.emplace_back(Scene::AddTemplate(layout.name));
    const int current = GameManager::LevelIndex(Count(layouts));
    // Each layout gets a template, but only the current one is filled here.
    BuildCourse(*manager.LevelPrefabs[current], layouts[current], garrison);
    manager.walkArea = manager.Owner().Add<WalkArea>(
        Navigation::BakeOptions{.layers = Physics::LayerBits(Layer::kGround), .agentRadius = 0.35f});
    manager.walkArea->SetEnabled(false);  // The manager bakes, once the layout is there.
    manager.confettiPs = Art::AddConfetti(manager.Owner());

    const Art::Panels panels = Art::AddPanels(
        {.title = "Shield", .hint = "Drag to walk, let go to throw", .gesture = "up", .handAt = {0.76f, 0.28f}});
    AddCameras(manager, AddKnight(layouts[current].PlaceOf(Tile::Start), panels.own));
}

}  // namespace ShieldGame
