/*
 * Assembles the whole plant game: manager, effect pool, bullet, player, garden, layouts, cameras
 * and panels. The manager comes first because the later steps fill in its fields. The bullet
 * template comes before the player and the course, which are both given it.
 */
#include "games/plant/scene/PlantScene.h"

#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "framework/GoPool.h"
#include "games/plant/scene/Cast.h"
#include "games/plant/scene/Course.h"
#include "games/plant/scene/Garden.h"

namespace PlantGame {
namespace {

void AddPool() {
    Object& puff = Scene::AddTemplate("Puff");
    Art::AddPuff(puff, Art::kCream).options.playOnEnable = true;
    // One puff for each of the seven formation slots.
    Scene::Add("GoPool").Add<GoPool>().Stock(0, puff, Count(kFormation));
}

/// Only the layout that will show is filled in.
void AddLayouts(PlantGameManager& manager, Object& bullet) {
    const std::vector<Course> courses = Assets::LoadList("plant/courses.json", ReadCourse);
    // Each course gets a template, filled or not, so that an index into the courses fits
    // LevelPrefabs too.
    for (int i = 0; i < Count(courses); ++i) manager.LevelPrefabs.emplace_back(Scene::AddTemplate("Layout"));
    const int current = GameManager::LevelIndex(Count(courses));
    manager.enemies = LayCourse(*manager.LevelPrefabs[current], courses[current], bullet);

    manager.levelHolder = Scene::Add("LevelHolder");
    manager.arrowPrefab = AddArrowTemplate();
    manager.arrowCount = 20;
    for (const Vec3& slot : kFormation) manager.poses.emplace_back(Scene::Add("EndSlot", kArenaCenter + slot));
}

void AddCameras(PlantGameManager& manager, Object& player) {
    // The player is seen 45 degrees down from this offset, so a pitch of 40 puts it a little below
    // the middle and shows more of the track ahead. With x locked, the view does not sway as the
    // player changes lanes.
    auto& run = Scene::Add("RunCamera").SetLocalAngles({40, 0, 0}).Add<CameraRig>();
    run.follow = player;
    run.offset = {0, 12.2f, -12.2f};
    run.damping = {0, 0, 0.1f};
    run.locked.x = true;
    run.fieldOfView = 50;

    auto& battle =
        Scene::Add("BattleCamera", kArenaCenter + Vec3(0, 11, -16)).SetLocalAngles({38, 0, 0}).Add<CameraRig>();
    battle.fieldOfView = 50;
    // Starts switched off, so the run camera has the view first.
    battle.SetEnabled(false);
    manager.vcams = {run, battle};
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("PlantGameManager").Add<PlantGameManager>();
    AddPool();
    Object& bullet = AddBulletTemplate();
    const PlantPlayer& player = AddPlayer(bullet);
    AddGarden();
    AddLayouts(manager, bullet);
    AddCameras(manager, player.Owner());
    manager.confettiPs = Art::AddConfetti(manager.Owner());

    Art::AddPanels({.title = "Plant",
                    .hint = "Hold to run, gather pots, water them",
                    .gesture = "sideways",
                    .handAt = {0.5f, 0.3f},
                    .showsScore = false,
                    .progressBar = true});
}

}  // namespace PlantGame
