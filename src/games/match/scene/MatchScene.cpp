/*
 * Assembles the matching game in code: the manager, the effect pool, the playroom, the level
 * templates, the cameras, the drag surface and the panels. BuildScene makes the manager first,
 * because the later steps store their cameras, effects and templates in its fields. The helpers
 * above it each build one part, and the meshes come from small functions that return a Model.
 */
#include "games/match/scene/MatchScene.h"

#include "art/Cues.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "framework/GoPool.h"
#include "games/match/DragControl.h"
#include "games/match/MatchGameManager.h"
#include "games/match/scene/Playroom.h"
#include "games/match/scene/Table.h"

namespace MatchGame {
namespace {

constexpr float kFieldOfView = 38;
constexpr Vec3 kViewAngles{64, 0, 0};
constexpr float kCloseUpDistance = 9;

Model Sunburst() {
    // The rays are laid flat first because Around turns copies about the y axis; the last line
    // stands the finished wheel up again. Only the tip of a ray lies within length 1, so alpha
    // runs from 0.9 there to 0 at the outer corners, about 4.04 away.
    const Model rays =
        Model()
            .Add(Shapes::Polygon({{0, 0}, {-0.6f, 4}, {0.6f, 4}}), kWhite, {.angles = {90, 0, 0}})
            .Around(12)
            .Paint([](const Vertex& vertex) { return kWhite.WithAlpha(Length(vertex.position) < 1 ? 0.9f : 0); });
    return Model().Add(rays, {.angles = {-90, 0, 0}});
}

Model Veil() {
    return Model().Add(Shapes::Quad({12, 12}), kWhite);
}

/// In front of the close-up camera, wherever that is.
Object& AddShowcase(Object& camera) {
    Object& showcase = camera.AddChild("Showcase", {0, 0.1f, 4.6f});
    // Switched off before the parts are added, so the sound and the twinkle that start on enabling
    // wait until the showcase is turned on.
    showcase.SetActive(false);
    showcase.Add<Art::SoundOnEnable>(Art::Sounds::PowerUp());
    // The veil lies at 0.9 and the rays at 0.7, so the rays are drawn nearer to the camera than
    // the dimming sheet.
    Art::Place(showcase, MeshOf<Veil>(), kForward * 0.9f, 0, 1, {.color = Art::kViolet.WithAlpha(0.62f), .glow = 1});
    Object& rays = showcase.AddChild("Rays", kForward * 0.7f);
    rays.Add<Art::PopIn>(0.4f, 0.1f);
    Art::Place(rays, MeshOf<Sunburst>(), kZero, 0, 0.7f,
               {.color = kWhite.WithAlpha(0.6f), .glow = 1, .blend = Blend::Alpha})
        .Add<Art::Idle>(Art::IdleMotion{.spin = {0, 0, 25}});
    Art::AddTwinkle(showcase).SetScale(0.7f).options.playOnEnable = true;
    return showcase;
}

void AddCameras(MatchGameManager& manager) {
    // This is the unit vector from the target back to the camera, about (0, 0.90, -0.44) for a
    // pitch of 64 degrees. Scaling it changes the distance but keeps the aim, so both cameras
    // share one viewing angle.
    const Vec3 away = Euler(kViewAngles) * kBack;
    auto& table =
        Scene::Add("TableCamera", Vec3(0, 0, 0.3f) + away * 19.6f).SetLocalAngles(kViewAngles).Add<CameraRig>();
    auto& closeUp = Scene::Add("CloseUpCamera", away * kCloseUpDistance).SetLocalAngles(kViewAngles).Add<CameraRig>();
    closeUp.offset = away * kCloseUpDistance;
    closeUp.damping = Vec3(0.15f);
    closeUp.SetEnabled(false);
    // The order sets the indices in vcams: the table view is 0 and the close-up is 1.
    for (CameraRig* rig : {&table, &closeUp}) {
        rig->fieldOfView = kFieldOfView;
        rig->blendSeconds = 0.6f;
        manager.vcams.emplace_back(rig);
    }

    manager.posModel = AddShowcase(closeUp.Owner());
    // The close-up looks straight at the container, so an effect at that distance sits on it.
    Object& focus = closeUp.Owner().AddChild("Focus", kForward * kCloseUpDistance).SetAngles(kZero);
    manager.psGlow = Art::AddTwinkle(focus);
    Art::AddShockWave(manager.psGlow->Owner(), Art::kYellow).SetScale(0.8f);
}

void AddDrag(Object& widgets) {
    // The box is 0.1 tall, so lowering its centre by 0.05 puts its top exactly at kCarryHeight,
    // 0.57 + 0.05 = 0.62.
    Object& surface = Scene::Add("DragSurface", {0, kCarryHeight - 0.05f, -0.55f}).SetLayer(kSurfaceLayer);
    surface.Add<BoxCollider>(Vec3{5.6f, 0.1f, 9.6f});
    auto& drag = surface.Add<DragControl>();
    // The two masks keep the searches apart: toys are on the pick layer and this surface is on its
    // own.
    drag.targetLayer = Physics::LayerBits(kPickLayer);
    drag.wallLayer = Physics::LayerBits(kSurfaceLayer);
    drag.hand = Art::Hidden(Art::AddHand(widgets, {}));
}

/// The rules do not place it, so it covers the screen.
void AddWrongEffect(GoPool& pool) {
    Object& effect = Scene::AddTemplate("Wrong").SetLocalPosition({Screen::Center(), 0});
    Ui::AddImage(effect, {}, Screen::Size(), nullptr, Art::kRed.WithAlpha(0.22f));
    Ui::AddIcon(effect, {}, "💔", 220).Owner().Add<Art::PopIn>(0.25f);
    effect.Add<Art::SoundOnEnable>(Art::Sounds::Wrong());
    pool.dura = 0.55f;
    pool.Stock(MatchObject::kWrongEffect, effect, 1);
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("MatchGameManager").Add<MatchGameManager>();
    AddWrongEffect(Scene::Add("GoPool").Add<GoPool>());
    AddPlayroom();
    // Each layout becomes an inactive template here, in file order, so the order in the JSON is
    // the order of LevelPrefabs.
    for (const Layout& layout : LoadLayouts()) manager.LevelPrefabs.emplace_back(AddLayout(layout));
    AddCameras(manager);

    // The holder must exist before the confetti is added, since the pointer is followed two lines
    // below.
    manager.levelHolder = Scene::Add("LevelHolder");
    manager.material = {.glow = 0.3f, .gloss = 0.9f};
    manager.confettiPs = Art::AddConfetti(*manager.levelHolder);
    manager.Owner().Add<Art::OnRise>(GameManager::Score, [](float) { Audio::Play(Art::Sounds::Chime()); });

    const Art::Panels panels = Art::AddPanels(
        {.title = "Match", .hint = "Drag each toy onto its shadow", .gesture = "up", .handAt = {0.5f, 0.42f}});
    // The row of hearts is made from the manager's own hp, so the starting count is set in one
    // place.
    manager.hearts = Art::AddHearts(panels.own, manager.hp);
    AddDrag(panels.own);
    // Below the toys.
    panels.tutorial.Owner().Find("Prompt")->SetLocalPosition({Art::Bottom(80), 0});
}

}  // namespace MatchGame
