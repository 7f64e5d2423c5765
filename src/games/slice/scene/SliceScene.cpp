/*
 * Builds the slicing scene in code, from levels and blender to cameras and panels. Order matters
 * in BuildScene: the loaded layouts supply both the levels and the juice for the blender, and the
 * blender must exist before the cues that watch it. Afterwards the wiring works through callbacks:
 * one follows how full the blender is, the other answers changes of the game phase by switching
 * cameras and making the customer cheer.
 */
#include "games/slice/scene/SliceScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/scene/Scene.h"
#include "framework/ui/ProgressBar.h"
#include "games/slice/SliceGameManager.h"
#include "games/slice/scene/Beach.h"
#include "games/slice/scene/Blender.h"
#include "games/slice/scene/FruitView.h"
#include "games/slice/scene/Level.h"
#include "games/slice/slicing/SwipeBlade.h"

namespace SliceGame {
namespace {

constexpr int kPlayCamera = 1, kCloseUp = 2;

void AddCameras(SliceGameManager& manager) {
    // Far enough back to bring the fruit out from under the title.
    auto& menu = Scene::Add("MenuCamera", {0, 9.3f, -43}).Add<CameraRig>();
    menu.fieldOfView = 30;

    // Ten units across at the plane of the fruit.
    auto& play = Scene::Add("PlayCamera", {0, 8.2f, -34}).Add<CameraRig>();
    play.fieldOfView = 30;
    play.blendSeconds = 0.5f;
    // The play and close-up rigs start disabled, which leaves the menu rig as the one enabled at
    // the start.
    play.SetEnabled(false);

    auto& closeUp = Scene::Add("CloseUp", {0.5f, 8, -29}).SetLocalAngles({12, 0, 0}).Add<CameraRig>();
    closeUp.fieldOfView = 30;
    closeUp.blendSeconds = 2;
    closeUp.SetEnabled(false);
    // The order must match kPlayCamera and kCloseUp: menu is 0, play is 1 and close-up is 2.
    manager.vcams = {menu, play, closeUp};
}

void AddBlade() {
    Object& blade = Scene::Add("SwipeBlade");
    blade.Add<SwipeBlade>().trail =
        blade.AddChild("Trail", {0, 0, -0.6f})
            .Add<Trail>(TrailOptions{
                .width = 0.42f, .seconds = 0.22f, .colors = {{kWhite, kWhite, Art::kBlue}}, .fades = false});
}

void AddCues(SliceGameManager& manager, FruitBlender& blender, Art::Figure& customer) {
    Object& cues = Scene::Add("Cues");
    manager.confettiPs = Art::AddConfetti(cues);
    manager.audioSource = cues.Add<AudioSource>(Art::Sounds::Slice());

    const Ref<FruitBlender> jar = blender;
    // The casts keep whole counts from being divided as integers: 3 of 4 gives 0.75 instead of 0.
    // The result is not capped, so it passes 1 once the count exceeds the target.
    const auto filled = [jar] { return static_cast<float>(jar->totalCount) / static_cast<float>(jar->targetCount); };
    cues.Add<Art::OnRise>(filled, [jar, filled](float) {
        // Capped, so that the bar is never given more than the target.
        ProgressBar::UpdateProgress(std::min(jar->totalCount, jar->targetCount));
        // The last argument climbs with the fill: half full gives 1.2, between 0.9 and 1.5.
        Audio::Play(Art::Sounds::Splash(), 0.5f, Lerp(0.9f, 1.5f, filled()));
    });
    GameManager::Subscribe(customer, [figure = Ref(customer)](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME) SliceGameManager::Instance().SwitchCamera(kPlayCamera);
        if (phase != GamePhase::SUCCESS) return;
        figure->Anim().SetTrigger("Cheer");
        SliceGameManager::Instance().SwitchCamera(kCloseUp);
    });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("SliceGameManager").Add<SliceGameManager>();
    AddSplashPool();
    const std::vector<Layout> layouts = LoadLayouts();
    for (const Layout& layout : layouts) manager.LevelPrefabs.emplace_back(AddLevel(layout));
    Scene::Add("FruitView").Add<FruitView>();

    // The level index is taken within the number of layouts and used without a check, so at least
    // one layout must have loaded.
    FruitBlender& blender = AddBlender(layouts[GameManager::LevelIndex(Count(layouts))].juice);
    AddCues(manager, blender, AddBeach());
    AddBlade();
    AddCameras(manager);

    Art::AddPanels({.title = "Slice",
                    .hint = "Swipe the fruit to make juice",
                    .gesture = "sideways",
                    .handAt = {0.5f, 0.55f},
                    .showsScore = false,
                    .progressBar = true});
    ProgressBar::UpdateLevelValue(blender.targetCount);
}

}  // namespace SliceGame
