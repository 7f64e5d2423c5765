/*
 * Assembles the whole scene: manager, block, camera, backdrop, prize and panels. The layout chosen
 * for the level sets the camera's distance, and that distance in turn sets the scale of the
 * backdrop, so small and large blocks are framed alike. The backdrop is separate from the block,
 * so a drag turns the cubes and leaves the clouds and the prize where they are.
 */
#include "games/vantile/scene/VantileScene.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "games/vantile/DragRotate.h"
#include "games/vantile/VCubeClicker.h"
#include "games/vantile/VantileGameManager.h"
#include "games/vantile/scene/Cubes.h"

namespace VantileGame {
namespace {

constexpr float kFieldOfView = 38;

/// Far enough for the block to stay on a 9:16 screen however it is turned.
float CameraDistance(const Layout& layout) {
    // At 38 degrees each unit of distance shows about 0.194 to either side, so a radius of 2.6
    // needs about 14 units. Radii below 2.2 count as 2.2, which keeps the camera at least about
    // 11.8 away.
    const float halfWidthPerUnit = std::tan(Radians(kFieldOfView / 2)) * 9 / 16;
    return std::max(layout.Radius(), 2.2f) * 1.04f / halfWidthPerUnit;
}

/// Drawn for a camera 20 units from the block, and scaled to look the same from any other distance.
Object& AddBackdrop(float cameraDistance) {
    // The sky is assigned first and the reference then bound to the current environment, so the
    // lines below adjust the live one.
    Environment& environment = Environment::Current() = Art::CandySky();
    // Grows with the distance so that shadows still reach the far side of a large block.
    environment.shadowDistance = cameraDistance * 1.3f;
    environment.sunDirection = {-0.35f, -0.62f, 0.7f};
    environment.fogStart = 100;
    environment.fogEnd = 200;

    Object& backdrop = Scene::Add("Backdrop").SetLocalScale(cameraDistance / 20);
    const Vec4 clouds[] = {{-5, 4.6f, 14, 0.8f},    {4.6f, 4.2f, 16, 1},   {-4.4f, -6, 12, 1},
                           {4.2f, -6.4f, 10, 1.1f}, {-7, -0.5f, 26, 0.9f}, {7.8f, -2, 28, 0.8f}};
    // A cloud's depth also slows its drift, 12.5 seconds at a depth of 14, and its x shifts the
    // phase so that the clouds do not move in step.
    for (const Vec4& cloud : clouds) {
        Art::Place(backdrop, MeshOf<Art::Cloud>(), Vec3(cloud), 0, cloud.w,
                   {.glow = 0.55f, .gloss = 0, .castsShadow = false})
            .Add<Art::Idle>(Art::IdleMotion{.drift = {0.5f, 0.1f, 0}, .seconds = 9 + cloud.z / 4, .phase = cloud.x});
    }
    return backdrop;
}

/// A star that takes the place of the block once it is gone.
void AddPrize(Object& backdrop) {
    Object& prize = backdrop.AddChild("Prize", {0, 0.7f, 0});
    prize.SetActive(false);
    prize.Add<Art::PopIn>(1, 0);
    Art::Place(prize, MeshOf<Art::Star>(), kZero, 0, 3.2f, {.glow = 0.4f})
        .Add<Art::Idle>(Art::IdleMotion{.drift = {0, 0.2f, 0}, .rock = {0, 28, 0}, .seconds = 3});
    GameManager::Subscribe(VantileGameManager::Instance(), [prize = Ref(prize)](GamePhase, GamePhase phase) {
        // Any phase other than success hides the star again.
        prize->SetActive(phase == GamePhase::SUCCESS);
    });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("VantileGameManager").Add<VantileGameManager>();

    const std::vector<Layout> layouts = LoadLayouts();
    const Object& cubeTemplate = AddCubeTemplate();
    Object& block = Scene::Add("Block");
    // Prefabs are added in the order of the layouts, so that one level index fits both lists.
    for (const Layout& layout : layouts) manager.LevelPrefabs.emplace_back(AddLayout(block, layout, cubeTemplate));
    block.Add<VCubeClicker>().selectBox = AddSelectBox(block);
    block.Add<DragRotate>().scale = 0.28f;
    // Turned only now, because the layouts had to be built while the block's axes were the
    // world's. The turn about the upright axis applies first, then the tilt.
    block.SetRotation(AngleAxis(-26, kRight) * AngleAxis(34, kUp));

    const float distance = CameraDistance(layouts[GameManager::LevelIndex(Count(layouts))]);
    auto& camera = Scene::Add("Camera", kBack * distance).Add<CameraRig>();
    camera.fieldOfView = kFieldOfView;
    manager.vcams = {camera};

    Object& backdrop = AddBackdrop(distance);
    AddPrize(backdrop);
    manager.confettiPs = Art::AddConfetti(backdrop);
    backdrop.Add<Art::OnRise>(GameManager::Score, [](float) {
        // The pitch rises by 0.06 a point and starts over every eight: 1.06 at a score of 1, 1.42
        // at 7 and 1 again at 8.
        Audio::Play(Art::Sounds::Pop(), 1, 1 + 0.06f * Wrap(GameManager::Score(), 8));
    });

    Art::AddPanels({.title = "Vantile",
                    .hint = "Tap cubes away, drag to turn the block",
                    .handAt = {0.62f, 0.42f},
                    .leaderboard = true});
}

}  // namespace VantileGame
