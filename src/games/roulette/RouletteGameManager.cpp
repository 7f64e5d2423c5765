/*
 * Plays one turn of the elimination match per scene load, with the state that must outlast the
 * load kept in CurrentMatch(). OnCreate and GenerateLevel seat the contestants, a start press
 * moves the phase to ROULETTE, and Roulette() then spins the bottle and hands over to RouletteCO,
 * which walks everyone in and opens the GAME phase. The turn is decided in OnPlayerDie, which
 * marks a slot as out; what follows is a restart for the next turn, or SUCCESS or FAILURE.
 * GameEndCO clears the slots, so that the next load begins a new match.
 */
#include "games/roulette/RouletteGameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/tweens/Tween.h"
#include "framework/RandomNames.h"
#include "framework/TimeManager.h"
#include "framework/ui/InGameUI.h"
#include "games/roulette/RouletteAim.h"
#include "games/roulette/RouletteAnimator.h"
#include "games/roulette/RouletteCannon.h"

namespace Tarvo {
namespace {

constexpr float kRevealSeconds = 0.8f;
constexpr int kSpinDegrees = 1440;
constexpr float kGoalSpread = 1.6f;
constexpr int kTargetDraws = 1001;

std::string UpperCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

int RouletteGameManager::PlayerLeft() {
    return static_cast<int>(std::ranges::count(CurrentMatch().playerStats, 0));
}

void RouletteGameManager::OnCreate() {
    Singleton::OnCreate();
    // A restart can come in the slow motion, and between a match's last elimination and its result.
    TimeManager::ResetTimeScale();
    // A finished match has to be wiped before IsNewMatch() is asked below. Stats of {1, 1, 0, 1}
    // go back to zero and make this load a new match, while {1, 0, 0, 0} is kept and the match
    // goes on.
    if (CurrentMatch().playerStats[kHuman] != 0 || PlayerLeft() <= 1) ResetPlayerStats();

    if (IsNewMatch()) DrawAvatars();
    for (int k = 0; k < Count(kComputerSlots); ++k) {
        const int slot = kComputerSlots[k];
        // The avatars are indexed by the place in kComputerSlots, not by slot: slot 3 uses entry
        // 2. The rig itself is used and not a copy, so two slots with the same look would share
        // one object.
        Object& rig = *playerPrefabs[CurrentMatch().playerAvatars.at(k)];
        players[slot] = rig.GetBelow<Contestant>();
        rig.SetPose(posesInit[slot]->Position(), posesInit[slot]->Rotation()).SetActive(true);
    }
}

void RouletteGameManager::DrawAvatars() const {
    // With fewer looks than slots, the loop below could not find enough different ones and would
    // not end.
    if (playerPrefabs.size() < kComputerSlots.size()) {
        Fail("Roulette needs at least {} contestant looks, but has {}", kComputerSlots.size(), playerPrefabs.size());
    }
    std::vector<int>& avatars = CurrentMatch().playerAvatars;
    avatars.clear();
    while (avatars.size() < kComputerSlots.size()) {
        const int look = Random().Int(0, Count(playerPrefabs));
        if (std::ranges::count(avatars, look) == 0) avatars.push_back(look);
    }
}

void RouletteGameManager::GenerateLevel() {
    Match& match = CurrentMatch();
    for (int slot = 0; slot < MaxPlayerCount; ++slot) {
        Contestant& player = *players[slot];
        if (IsNewMatch()) match.playerNames[slot] = RandomNames::GetName();
        player.playerIndex = slot;
        player.Rig().SetActive(IsNewMatch() ? slot == kHuman : match.playerStats[slot] == 0);
        if (!player.isPlayer) player.nameText->SetText(match.playerNames[slot]);
    }
    MiniGame::GenerateLevel();
    Random().Pick(obstacles)->SetActive(true);
    StartRoutine(GenerateLevelCO());
}

Routine RouletteGameManager::GenerateLevelCO() {
    co_await Seconds(0.01f);
    if (IsNewMatch()) {
        for (const int slot : kComputerSlots) {
            // Three reveals of 0.8 seconds and the short first wait keep canBegin false for about
            // 2.41 seconds, and a start press before that does nothing.
            co_await Seconds(kRevealSeconds);
            players[slot]->Rig().SetActive(true);
        }
    }
    canBegin = true;
}

void RouletteGameManager::OnStartPress() {
    if (canBegin) GameManager::ChangePhase(GamePhase::ROULETTE);
}

void RouletteGameManager::OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase) {
    MiniGame::OnGamePhaseChanged(oldPhase, newPhase);
    if (newPhase == GamePhase::ROULETTE) Roulette();
}

void RouletteGameManager::Roulette() {
    GameBegin();
    SwitchCamera(kSpinView);
    playersAlive.clear();
    for (int slot = 0; slot < MaxPlayerCount; ++slot) {
        // The list is taken once, at the spin, and is not shortened when somebody goes out:
        // RoulettePlayer compares its size with the number of runners across.
        if (CurrentMatch().playerStats[slot] == 0) playersAlive.push_back(slot);
    }
    // This has to come before GetShooter(), whose at() would throw on a negative index.
    if (shooterIndex < 0) shooterIndex = Random().Pick(playersAlive);
    GetShooter().IsShooter = true;

    // The slots lie a quarter turn apart, and the extra 1440 degrees are four whole turns: slot 3
    // gives 270 + 1440 = 1710, which stops at 270.
    const int degrees = 360 / MaxPlayerCount * shooterIndex + kSpinDegrees;
    Tween::Spin(*bottle, {0, static_cast<float>(degrees), 0}, dura);
    StartRoutine(RouletteCO());
}

Routine RouletteGameManager::RouletteCO() {
    co_await Seconds(dura);
    AnnounceShooter();
    SendOff();
    co_await Seconds(dura2);

    InGameUI::Instance().SetHint("");
    if (GetShooter().isPlayer) SwitchCamera(kAimView);
    GetShooter().Owner().SetPose(shootPos->Position(), kNoRotation);
    GetShooter().Aim();
    GameManager::ChangePhase(GamePhase::GAME);
}

void RouletteGameManager::AnnounceShooter() const {
    RouletteCannon& cannon = RouletteCannon::Instance();
    cannon.IsAI = !GetShooter().isPlayer;
    SwitchCamera(kWalkView);
    if (!cannon.IsAI) {
        InGameUI::Instance().SetHint("You are the shooter");
        return;
    }
    cannon.lastShootTime = Time::Now() + dura + Random().Float(1, 1.5f);
    GetActiveCamera()->follow = players[kHuman]->Model();
    RouletteGame::RouletteAim::Instance().SetEnabled(false);
    InGameUI::Instance().SetHint(CurrentMatch().playerNames[shooterIndex] + " is the shooter");
}

void RouletteGameManager::SendOff() const {
    for (const int slot : playersAlive) {
        Contestant& player = *players[slot];
        player.isFreezed = false;
        // Both target and targetPos must be set before GameBegin(), which passes target to the
        // walker. The sideways spread goes into targetPos alone, so it acts on those who move by
        // RunToTarget.
        player.target = player.IsShooter ? shootPos : safePos;
        player.targetPos = player.target->Position();
        if (!player.IsShooter) player.targetPos += kRight * Random().Float(-kGoalSpread, kGoalSpread);
        player.GameBegin();
    }
}

// Draws from playersAlive, which Roulette() must have filled, until a slot is neither frozen nor
// the shooter. With one of four eligible, a draw succeeds a quarter of the time, so 1001 misses in
// a row are next to impossible; the cap ends the loop when nobody is running.
Vec3 RouletteGameManager::GetRandomPlayerPos() const {
    for (int draw = 0; draw < kTargetDraws; ++draw) {
        const Contestant& player = *players[Random().Pick(playersAlive)];
        if (!player.isFreezed && !player.IsShooter) return player.Model().Position();
    }
    return kZero;
}

void RouletteGameManager::OnPlayerDie(int index) {
    turnDecided_ = true;
    CurrentMatch().playerStats.at(index) = 1;
    // Only a shooter's exit is followed up here. For a runner who was hit, RoulettePlayer::OnHitCO
    // does it, and running both would change the phase or restart twice.
    if (index == shooterIndex) StartRoutine(PlayerDieCO(index));

    const Contestant& player = *players[index];
    InGameUI::Instance().SetHint(
        UpperCase(player.isPlayer ? "You were eliminated!" : player.nameText->Text() + " was eliminated!"));
}

Routine RouletteGameManager::PlayerDieCO(int index) const {
    if (players[index]->isPlayer) {
        GameManager::ChangePhase(GamePhase::FAILURE);
    } else if (PlayerLeft() == 1) {
        // The human is not the one who went out, so a count of one means that the human is the
        // last one in.
        GameManager::ChangePhase(GamePhase::SUCCESS);
    } else {
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
        Restart();
    }
}

Routine RouletteGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    if (!Won()) {
        co_await Seconds(1);
        ShowResult();
        ResetPlayerStats();
        co_return;
    }
    InGameUI::Instance().SetHint("");
    ResetPlayerStats();
    co_await Seconds(2);

    SwitchCamera(kPodiumView);
    FillPodium();
    PlayConfetti();
    co_await RealSeconds(2);
    TimeManager::ResetTimeScale();
    ShowResult();
}

// Copies the models of slots 2, 1 and 0; slot 3 has no place. A contestant who was hit has a Dead
// puppet and a disabled animator, so both are brought back on the copy before its Win trigger is
// set.
void RouletteGameManager::FillPodium() const {
    for (int slot = Count(poses) - 1; slot >= 0; --slot) {
        Object& copy = players[slot]->Model().SpawnAt(poses[slot]->Position(), Euler(0, 180, 0));
        copy.Get<RouletteGame::RouletteAnimator>()->SetEnabled(false);
        if (const auto name = copy.GetBelow<WorldLabel>()) name->Owner().SetActive(false);  // The result goes there.
        if (const Ref<Puppet> puppet = copy.Get<Puppet>()) puppet->SetState(Puppet::State::Alive);
        Animator& animator = *copy.Get<Animator>();
        animator.SetEnabled(true);
        animator.SetTrigger(fmt::format("Win{}", slot == kHuman ? 1 : 2));
    }
}

}  // namespace Tarvo
