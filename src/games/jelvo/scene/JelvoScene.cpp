/*
 * Puts the scene together: first the manager and the pool, which other builders fill, then the
 * collision layers, the world and last the user interface. The order follows the references:
 * staging needs the player that `AddCannon` returns, and the boss text, the frost and the wheel
 * need the panels.
 */
#include "games/jelvo/scene/JelvoScene.h"

#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "games/jelvo/scene/Arena.h"
#include "games/jelvo/scene/Blobs.h"
#include "games/jelvo/scene/Candyland.h"
#include "games/jelvo/scene/Cannon.h"
#include "games/jelvo/scene/Layers.h"
#include "games/jelvo/scene/Overlays.h"
#include "games/jelvo/scene/Pickups.h"
#include "games/jelvo/scene/Staging.h"

namespace JelvoGame {
namespace {

void SetLayerMatrix() {
    constexpr std::pair<Layer, Layer> kMeeting[] = {
        {kWalls, kEnemies},      {kWalls, kLoose},        {kWalls, kPickups},
        {kBullets, kEnemies},    {kBullets, kPickups},    {kBullets, kCeiling},
        {kCannonHull, kPickups}, {kCannonSensor, kLoose}, {kCannonSensor, kEnemies},
    };
    // Clears all 36 pairs of the eight layers, each with itself included, so that only the nine
    // listed above can meet. It has to run before the loop that switches those on. Layers below
    // `kWalls` keep their settings among themselves.
    for (int a = kWalls; a < kEndOfLayers; ++a) {
        for (int b = a; b < kEndOfLayers; ++b) Physics::SetLayersCollide(a, b, false);
    }
    for (const auto& [a, b] : kMeeting) Physics::SetLayersCollide(a, b, true);
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("JelvoGameManager").Add<JelvoGameManager>();
    auto& pool = Scene::Add("GoPool").Add<GoPool>();
    SetLayerMatrix();
    AddCandyland(manager);
    AddArena(manager);
    AddBlobs(manager);
    AddBoss(manager);
    AddPickups(manager, pool);
    AddStaging(manager, AddCannon(manager, pool));
    manager.confettiPs = Art::AddConfetti(Scene::Add("Effects"));

    const Art::Panels panels =
        Art::AddPanels({.title = "Jelvo",
                        .hint = "Hold to shoot, drag to dodge the jellies",
                        .gesture = "sideways",
                        .handAt = {0.5f, Screen::Height() < Screen::kDefaultHeight ? 0.52f : 0.405f},
                        .startButton = true,
                        .progressBar = true,
                        .upgradeShop = true});
    manager.BossUI = panels.hud.bossText->SetLocalPosition({0, -140, 0});  // Below the boss.
    // The frost moves itself to the back of the canvas, whereas the wheel keeps its place after
    // the panels.
    manager.freezeUi = AddFrost(panels.canvas);
    AddBonusWheel(panels.canvas);
}

}  // namespace JelvoGame
