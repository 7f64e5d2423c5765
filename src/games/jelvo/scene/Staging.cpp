#include "games/jelvo/scene/Staging.h"

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/tweens/Tween.h"

namespace JelvoGame {
namespace {

constexpr float kFieldOfView = 35;
constexpr float kPitch = 7;
/// Pixels below the track, where the thumb rests.
constexpr float kThumbRoom = 370;
/// A boss at the top of its range is just below the HUD in a view this high.
constexpr float kLeastViewHeight = 17.8f;

enum View { kMenu, kPlay, kResult };

/// A rig that shows the plane of play at this scale, with the point above x = 0 on the floor `floorAt` pixels up.
CameraRig& AddRig(std::string name, float pixelsPerUnit, float floorAt) {
    const float lensHeight = std::min(Screen::Height(), Screen::kDefaultHeight);
    const float distance = lensHeight / pixelsPerUnit / 2 / std::tan(Radians(kFieldOfView / 2));
    Object& object = Scene::Add(std::move(name), kUp * ((Screen::Height() / 2 - floorAt) / pixelsPerUnit));
    object.SetAngles({kPitch, 0, 0}).MoveAlongSelf(kBack * distance);
    auto& rig = object.Add<CameraRig>();
    rig.fieldOfView = kFieldOfView;
    return rig;
}

void AddCameras(JelvoGameManager& manager, Player& player) {
    constexpr float kWallShown = 0.62f;
    const float halfWidth = JelvoGameManager::FitFor(Screen::Height() / Screen::kWidth).halfWidth + kWallShown;
    const float tallness = Screen::Height() / Screen::kDefaultHeight;
    const float wholeArena = std::min(Screen::kWidth / 2 / halfWidth, Screen::Height() / kLeastViewHeight);

    // The menu's and the result's cards take up the bottom of the screen, so these views lift the gunner above them.
    CameraRig& menu =
        AddRig("MenuCamera", std::min(175 * tallness * tallness, 185.0f), 700 * std::max(tallness, 0.95f));
    CameraRig& play = AddRig("PlayCamera", wholeArena, kThumbRoom * tallness * tallness);
    CameraRig& result = AddRig("ResultCamera", 170 * tallness, 900 * tallness);
    // A short screen has no room between the score and the gauge, only beside them.
    if (tallness < 0.9f) result.Owner().Move(kRight * 3.0f);
    play.blendSeconds = 0.6f;
    result.blendSeconds = 1.3f;
    result.FollowFromHere(player.Owner()).damping = Vec3(0.3f);
    manager.vcams = {menu, play, result};
    manager.SwitchCamera(kMenu);
}

void Cheer(const Player& player) {
    player.shooterAnim->IK_rightWeight = 0;
    player.animator->SetTrigger("Cheer");
    Tween::RotateLocal(player.animator->Owner(), {0, 185, 0}, 0.3f);
}

void ShowKnockout(const Player& player) {
    Object& cannon = player.Owner();
    Art::PlayOnceAt(Art::AddTwinkle(cannon), cannon.Position() + kUp * 1.8f);
    Tween::ShakePosition(CameraRig::Live()->Owner(), Vec3(0.2f), 0.35f, {.vibrato = 25});
    Audio::Play(Art::Sounds::Hit());
}

}  // namespace

void AddStaging(JelvoGameManager& manager, Player& player) {
    AddCameras(manager, player);
    GameManager::Subscribe(player, [manager = Ref(manager), player = Ref(player)](GamePhase, GamePhase phase) {
        const bool won = phase == GamePhase::SUCCESS, lost = phase == GamePhase::FAILURE;
        if (phase == GamePhase::GAME) manager->SwitchCamera(kPlay);
        if (won) Cheer(*player);
        if (lost) ShowKnockout(*player);
        if (won || lost) manager->After(0.5f, [manager] { manager->SwitchCamera(kResult); });
    });
}

}  // namespace JelvoGame
