/*
 * Leads the line of plants from the start to the finish. `followers` holds those still running and
 * `fighters` those enlisted for the battle, and a plant that reaches the finish passes from the
 * first to the second if it brings a fighter. Followers report their own touches through
 * AddFollower, RemoveFollower and Arrive.
 */
#include "games/plant/PlantPlayer.h"

#include "engine/feedback/Haptics.h"
#include "engine/physics/Collider.h"
#include "framework/GoPool.h"
#include "framework/ui/ProgressBar.h"
#include "gameplay/movers/SlideMoveSimple.h"
#include "games/plant/PlantFighter.h"
#include "games/plant/PlantFollower.h"
#include "games/plant/PlantGameManager.h"

namespace Tarvo {
namespace {

constexpr float kSecondsToSlot = 1;

void Smash(Object& plant) {
    GoPool::Instance().GetGO(0, false).SetPosition(plant.Position() + kUp);
    plant.SetActive(false);
}

bool IsRunOver() {
    const GamePhase phase = GameManager::CurrentPhase();
    return phase == GamePhase::END_SHOT || phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE;
}

}  // namespace

void PlantPlayer::OnStart() {
    // The player takes index 0, so KeepLine can start at 1 and MeetTrap can read a count of 1 as
    // nobody following.
    followers.emplace_back(Owner());
}

void PlantPlayer::OnFrame() {
    if (IsRunOver()) Owner().Get<SlideMoveSimple>()->SetEnabled(false);
    KeepLine();
    ProgressBar::UpdateProgress(ToInt(Owner().Position().z));
}

// Works from front to back, so each plant follows a neighbour already moved in this frame. At
// followSpeed 0.067 a sideways offset of 1.5 closes by about 0.1 per frame, while z snaps to the
// gap at once.
void PlantPlayer::KeepLine() const {
    for (int i = 1; i < Count(followers); ++i) {
        const Vec3 ahead = followers[i - 1]->Position(), own = followers[i]->Position();
        followers[i]->SetPosition({Lerp(own.x, ahead.x, followSpeed), own.y, ahead.z - gap});
    }
}

void PlantPlayer::OnTriggerBegin(Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (tag == "Water") {
        Grow();
    } else if (tag == "Trap") {
        MeetTrap();
    } else if (tag == "Finish") {
        Finish();
    }
}

void PlantPlayer::Grow() {
    // With three stages growth stops at 2, which shows index 1, so index 2 is never reached.
    if (growth >= Count(plants) - 1) return;
    ++growth;
    ShowStage(growth - 1);
}

void PlantPlayer::MeetTrap() {
    if (Count(followers) != 1) return;
    Haptics::Pulse(Haptic::Failure);
    GameManager::ChangePhase(GamePhase::FAILURE);
    Smash(Owner());
}

void PlantPlayer::Finish() {
    // Enlisting comes first, because the phase chosen below depends on whether `fighters` is
    // empty.
    Enlist(Owner());
    LeaveLine(Owner());
    GameManager::ChangePhase(fighters.empty() ? GamePhase::FAILURE : GamePhase::END_SHOT);
}

void PlantPlayer::AddFollower(const Ref<Object>& follower) {
    if (!GameManager::IsPhase(GamePhase::GAME) || !follower) return;
    // A plant can touch the player again while in line, and a second entry would make it follow
    // itself.
    if (std::ranges::find(followers, follower) != followers.end()) return;
    Punch(*follower);
    followers.push_back(follower);
    Haptics::Pulse(Haptic::MediumImpact);
}

void PlantPlayer::RemoveFollower(Object& follower) {
    // A plant that is not in the line ignores the trap.
    if (!LeaveLine(follower)) return;
    Smash(follower);
    Haptics::Pulse(Haptic::HeavyImpact);
}

void PlantPlayer::Arrive(const PlantFollower& follower) {
    Object& plant = follower.Owner();
    // It leaves the line first, so KeepLine stops placing it and the tween can carry it to its
    // slot. A repeated touch finds it gone from the line and does nothing.
    if (LeaveLine(plant) && !Enlist(plant)) plant.SetActive(false);
}

bool PlantPlayer::Enlist(Object& plant) {
    const Ref<PlantFighter> fighter = plant.GetBelow<PlantFighter>();
    if (!fighter || std::ranges::find(fighters, fighter) != fighters.end()) return false;
    fighters.push_back(fighter);
    Tween::Move(plant, PlantGameManager::Instance().GetEndPos(), kSecondsToSlot);
    return true;
}

bool PlantPlayer::LeaveLine(Object& plant) {
    return std::erase(followers, Ref(plant)) > 0;
}

void PlantPlayer::Battle() const {
    for (const Ref<PlantFighter>& fighter : fighters) fighter->StartBattle();
}

}  // namespace Tarvo
