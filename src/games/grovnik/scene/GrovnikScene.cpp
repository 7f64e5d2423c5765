/*
 * Puts the whole level together: shots, dig site, both sides, cameras, effects and interface.
 * BuildScene passes on what each step returns, so the sand exists before the soldier who digs in
 * it, and the soldier before the cameras, effects and odds that follow it. The sensor's ticks and
 * the power badge read the soldier through callbacks, so the rules need not know of them.
 */
#include "games/grovnik/scene/GrovnikScene.h"

#include <fmt/format.h>

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Bits.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "games/grovnik/DigGameManager.h"
#include "games/grovnik/scene/BattleShow.h"
#include "games/grovnik/scene/DigSite.h"
#include "games/grovnik/scene/Sides.h"

namespace GrovnikGame {
namespace {

// The shot is a template that the pool copies. Shooters reach it by the key
// ShootAgent::kPooledShot, so the stock has to be filed under that same key.
void AddShots() {
    Object& shot = Scene::AddTemplate("Shot").SetLocalScale(0.32f);
    shot.Add<MeshView>(Art::Bits::Ball(), Material{.color = Art::kYellow, .glow = 1.2f});
    shot.Add<Art::SoundOnEnable>(Art::Sounds::Shot(), 0.15f);
    // Gone by the time it is through the other side's ranks.
    Scene::Add("Pool").Add<GoPool>().Stock(ShootAgent::kPooledShot, shot, 16).dura = 0.25f;
}

void AddCameras(DigGameManager& manager, Object& soldier) {
    auto& play = Scene::Add("PlayCamera").SetLocalAngles({61, 0, 0}).Add<CameraRig>();
    // The view is not centred on the soldier: from 16.5 up, a pitch of 61 degrees meets the floor
    // about 9.1 ahead, and the camera is 8.4 behind, so the middle of the picture lies some 0.7 in
    // front.
    play.follow = soldier;
    play.offset = {0, 16.5f, -8.4f};
    play.damping = {0.2f, 1, 0.2f};
    play.fieldOfView = 52;

    // Over the soldier's shoulder, and aimed short so that both sides stay above the result card.
    auto& battle = Scene::Add("BattleCamera").Add<CameraRig>();
    // The focus is a child of the soldier, so it moves and turns along.
    battle.follow = battle.lookAt = soldier.AddChild("BattleFocus", {0, 0.5f, 0.2f});
    battle.followFrame = FollowFrame::Heading;
    battle.offset = {4.5f, 11, -8.2f};
    battle.fieldOfView = 52;
    // Off at first, so that the play camera has the view. The manager gets the two in the order
    // play, battle.
    battle.SetEnabled(false);
    manager.vcams = {play, battle};
}

void AddEffects(DigGameManager& manager, DigSoldier& soldier, DestructibleTerrain& sand) {
    Object& effects = Scene::Add("Effects");
    manager.confettiPs = Art::AddConfetti(effects);

    auto& show = effects.Add<BattleShow>();
    show.soldier = soldier;
    // A template stays inactive, so the brush cuts nothing until BattleShow places it and switches
    // it on.
    show.crater = Scene::AddTemplate("Crater").Add<ClipperXZ>();
    show.crater->terrain = sand;
    show.crater->segmentCount = 36;

    // Looked up below the soldier, so AddSoldier must already have hung the sensor there.
    const Ref<SensorUI> sensor = soldier.Owner().GetBelow<SensorUI>();
    const auto bars = [sensor] { return static_cast<float>(sensor->state); };
    // The last argument grows with the state, so that each further bar ticks higher: 1.05 at state
    // 1 and 1.3 at state 2.
    effects.Add<Art::OnRise>(bars, [bars](float) { Audio::Play(Art::Sounds::Tick(), 1, 0.8f + 0.25f * bars()); });
}

/// The two numbers that the battle will compare. They take the title's place once play begins.
void AddOdds(Object& panel, Ref<DigSoldier> soldier) {
    Object& hud = Art::Hidden(Art::AddGroup(panel, "Odds"));
    // The odds show in the GAME phase and hide in every other. The handler outlives this function,
    // so it holds a Ref and not the local reference.
    GameManager::Subscribe(
        *soldier, [odds = Ref<Object>(hud)](GamePhase, GamePhase phase) { odds->SetActive(phase == GamePhase::GAME); });

    // Captures the local hud by reference, which is fine because the lambda is used only within
    // this function.
    const auto addBadge = [&hud](float x, Color color, int number) -> Label& {
        Object& badge = Art::AddGroup(hud, "Badge", Art::Top(250, x));
        badge.Add<Panel>(Vec2{170, 124}, color, PanelStyle{.radius = 48, .shadow = 8});
        return Ui::AddLabel(badge, {}, fmt::to_string(number), {.size = 84});
    };
    const Ref<Label> power = addBadge(-165, Art::kBlue, soldier->GetPower());
    Ui::AddLabel(hud, Art::Top(250), "vs", {.size = 64});
    // This label is not kept, since the enemy's number is fixed.
    addBadge(165, Art::kRed, kEnemies);

    const auto strength = [soldier] { return static_cast<float>(soldier->GetPower()); };
    soldier->Owner().Add<Art::OnRise>(strength, [soldier, power](float) {
        power->SetText(fmt::to_string(soldier->GetPower()));
        // The label's parent is the badge, so the panel and the number swell together.
        Tween::PunchScale(*power->Owner().Parent(), Vec3(0.3f), 0.35f);
    });
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("DigGameManager").Add<DigGameManager>();
    AddShots();
    // The soldier's brush and the crater both cut this one terrain, so it is made before either.
    DestructibleTerrain& sand = AddDigSite();
    DigSoldier& soldier = AddSoldier(sand);
    manager.size = kFieldSize;
    manager.goal = kFollowers;
    manager.spawnerPrefab = AddSpawnerTemplate();
    manager.enemyPrefab = AddSquad();
    AddTankPickup();
    AddCameras(manager, soldier.Owner());
    AddEffects(manager, soldier, sand);

    const Art::Panels panels = Art::AddPanels({.title = "Grovnik",
                                               .hint = "Dig up friends to outnumber the foe",
                                               .gesture = "circle",
                                               .handAt = {0.5f, 0.27f},
                                               .showsScore = false});
    AddOdds(panels.own, soldier);
}

}  // namespace GrovnikGame
