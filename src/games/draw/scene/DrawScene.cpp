/*
 * Assembles the whole duel scene and connects its parts through the manager. The pen, the gunmen,
 * the cameras and the effects are built in turn and stored in the manager's fields, through which
 * the game later reaches them. The start overlay comes last and is rearranged around the drawing
 * zone, with a gauge for the ink and a start button that stays hidden until enough is drawn.
 */
#include "games/draw/scene/DrawScene.h"

#include <algorithm>
#include <cmath>

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "framework/GoPool.h"
#include "games/draw/Bullet.h"
#include "games/draw/DrawShooterGameManager.h"
#include "games/draw/scene/Gunmen.h"
#include "games/draw/scene/Stage.h"

namespace DrawShooterGame {
namespace {

constexpr float kInkRadius = 0.09f;

DrawControl& AddPen() {
    Object& object = Scene::Add("Pen");
    // The line is as wide as a ball, so the stroke under way looks like the row that it will
    // become.
    object.Add<Line>(LineOptions{.width = 2 * kInkRadius, .colors = {{Art::kBlue}}});
    auto& pen = object.Add<DrawControl>();
    pen.ballPrefab = AddShieldBall("Shield", kInkRadius, Art::kBlue);
    // A short screen shows the world smaller, and the zone shrinks with it.
    pen.range = Vec2(230, 320) * std::min(1.0f, Screen::Height() / 1920);
    // On a screen 1600 pixels high the factor is 0.83, which makes the half size about 192 by 267.
    return pen;
}

CameraRig& AddView(DrawShooterGameManager& manager, std::string name, Vec3 at, Vec3 angles = kZero) {
    auto& rig = Scene::Add(std::move(name), at).SetAngles(angles).Add<CameraRig>();
    rig.fieldOfView = 40;
    rig.blendSeconds = 0.7f;
    // The move to HitView begins as time slows to 0.2. In game time, 0.7 seconds would then last
    // 3.5 real ones, longer than the slow motion itself.
    rig.inRealTime = true;
    // The list is still empty for the first view alone, so that one starts enabled. This must stay
    // ahead of the line that adds the rig.
    rig.SetEnabled(manager.vcams.empty());
    manager.vcams.emplace_back(rig);
    return rig;
}

void AddCameras(DrawShooterGameManager& manager) {
    // The pen needs a camera that looks straight along z.
    AddView(manager, "DrawingView", {-0.92f, 1.45f, -10.5f});
    // From above, so that the bullets fly against plain sand and not the shop fronts.
    AddView(manager, "DuelView", {0.05f, 7.2f, -15.4f}, {15.5f, 0, 0});

    // It has nothing to follow yet; the gunman who is hit sets that to his own hip. Views are
    // found by index, so these calls must keep the order of the Views enum.
    CameraRig& hit = AddView(manager, "HitView", kZero);
    hit.offset = {0, 1.3f, -11.5f};
    hit.lookOffset = {0, 0.5f, 0};
    hit.damping = Vec3(0.3f);
    hit.lookDamping = 0.2f;

    CameraRig& end = AddView(manager, "EndView", kZero, {5, 12, 0});
    end.follow = manager.Players[0]->rbHip->Owner();
    end.offset = {-2.1f, 0, -11};
    // The height stays at the 1.8 set below, however the hip falls or bounces.
    end.locked = {.y = true};
    end.Owner().SetPosition({0, 1.8f, 0});
    end.damping = Vec3(0.3f);
}

void AddEffects(DrawShooterGameManager& manager, GoPool& pool) {
    manager.confettiPs = Art::AddConfetti(Scene::Add("Effects"));
    Object& hit = Scene::AddTemplate("Hit");
    // Both effects and the sound start on enabling, so showing a pooled copy is enough to play the
    // whole hit again.
    Art::AddSparks(hit).SetScale(0.5f).options.playOnEnable = true;
    Art::AddPuff(hit).SetScale(0.3f).options.playOnEnable = true;
    hit.Add<Art::SoundOnEnable>(Art::Sounds::Pop(), 0.5f);
    pool.Stock(Bullet::kHitEffect, hit, 6);
}

/// Marks the zone on the start overlay, and moves the heading and the ink gauge clear of it.
void AddDrawingAids(TutorialUI& overlay, const Ref<DrawControl>& pen) {
    const Vec2 center = DrawControl::ZoneCenter() - Screen::Center();
    // The panel is 24 pixels larger than the zone in each direction, and sibling index 0 draws it
    // behind the rest of the overlay.
    Ui::AddPanel(overlay.Owner(), center, 2.0f * pen->range + 24.0f, Art::kBlue.WithAlpha(0.1f),
                 {.radius = 36, .outline = 8, .outlineColor = Art::kBlue})
        .Owner()
        .SetSiblingIndex(0);
    Object& heading = *overlay.hint->Owner().Parent();
    // With the full zone the heading is raised to at least 100 + 320 + 200 = 620; one that is
    // already higher stays put.
    heading.SetLocalPosition({0, std::max(heading.LocalPosition().y, center.y + pen->range.y + 200), 0});

    Object& gauge = overlay.slider->Owner();
    gauge.SetParent(overlay.Owner(), Keep::LocalPose);
    gauge.SetLocalPosition({Art::Bottom(370, 40), 0}).SetActive(true);
    Ui::AddLabel(gauge, {-370, 0}, "Ink", {.size = 60});
    overlay.UpdateSlider(1);
    // DrawControl shows it again once enough ink is used.
    overlay.button->SetActive(false);

    constexpr float kPixelsPerTick = 45;
    // Rounding up gives the first tick as soon as any ink is used, which also hides the hand.
    // After that there is one for every 45 pixels, so 500 pixels of ink make 12.
    pen->Owner().Add<Art::OnRise>([pen] { return std::ceil(pen->length / kPixelsPerTick); },
                                  [hand = overlay.hand](float) {
                                      hand->Owner().SetActive(false);
                                      Audio::Play(Art::Sounds::Tick());
                                  });
}

}  // namespace

// The order matters: the sheriff takes the pen's object as his shield, the end camera follows the
// first gunman's hip, and the drawing aids need both the pen and the finished overlay.
void BuildScene() {
    auto& manager = Scene::Add("DrawShooterGameManager").Add<DrawShooterGameManager>();
    auto& pool = Scene::Add("GoPool").Add<GoPool>();
    AddStage();
    manager.enviroments = AddTown();
    manager.bg = AddSketchPad();
    manager.DrawControl = AddPen();
    manager.Players = {AddSheriff(manager.DrawControl->Owner()), AddBandit()};
    AddCameras(manager);
    AddEffects(manager, pool);

    const Art::Panels panels = Art::AddPanels({.title = "Draw",
                                               .hint = "Draw a shield, then tap to shoot",
                                               .gesture = "down",
                                               .handAt = {0.44f, 0.55f},
                                               .startButton = true,
                                               .showsScore = false});
    AddDrawingAids(panels.tutorial, manager.DrawControl);
}

}  // namespace DrawShooterGame
