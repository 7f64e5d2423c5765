/*
 * Carries an attempt from the menu through play to the result screen. Phase changes come back
 * through the subscription made in OnCreate: GAME runs GameBegin, while SUCCESS and FAILURE both
 * run GameEnd, which starts the game's own GameEndCO. Within a frame the keys act first, then a
 * start press, then the play clock. Restart reloads the scene instead of resetting the fields
 * here.
 */
#include "framework/MiniGame.h"

#include "engine/core/Random.h"
#include "engine/feedback/Analytics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/storage/Prefs.h"
#include "framework/TimeManager.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "framework/ui/TutorialUI.h"

namespace Tarvo {

// Subscribing here, before OnStart changes the phase, lets the handler hear that first MAIN_MENU
// and show the tutorial.
void MiniGame::OnCreate() {
    GameManager::Subscribe(*this, [this](GamePhase from, GamePhase to) { OnGamePhaseChanged(from, to); });
    if (gravity) Physics::SetGravity(kDown * *gravity);
}

void MiniGame::OnStart() {
    Analytics::GameStarted();
    Time::SetTargetFrameRate(traits_.frameRate);
    DressScene();
    GameComplete::Instance().Hide();
    GameManager::ChangePhase(GamePhase::MAIN_MENU);
    GenerateLevel();
}

void MiniGame::OnFrame() {
    HandleKeys();
    if (GameManager::IsPhase(GamePhase::MAIN_MENU) && IsStartPress()) OnStartPress();
    if (traits_.hasPlayClock) RunPlayClock();
}

void MiniGame::HandleKeys() {
    // One branch acts per frame, in the order R, D, N, A. With hasLevelKey off, N alone falls
    // through to HandleOwnKeys, so a game can give it another use.
    if (Keys::Pressed(Key::R)) {
        if (traits_.restartKeyResetsTime) TimeManager::ResetTimeScale();
        Restart();
    } else if (Keys::Pressed(Key::D)) {
        Prefs::DeleteAll();
    } else if (traits_.hasLevelKey && Keys::Pressed(Key::N)) {
        GameManager::RaiseLevel();
    } else if (Keys::Pressed(Key::A)) {
        GameManager::SetCoins(1e9f);
    } else {
        HandleOwnKeys();
    }
}

bool MiniGame::IsStartPress() const {
    if (traits_.startOn == StartOn::StartButton || !Pointer::Pressed()) return false;
    return traits_.startOn == StartOn::AnyPress || !GameManager::IsPointerOverUIObject();
}

void MiniGame::OnStartPress() {
    GameManager::ChangePhase(GamePhase::GAME);
}

void MiniGame::RunPlayClock() {
    // `paused` begins as true, so the clock stands still, even in play, until a game clears it.
    if (paused || !GameManager::IsPhase(GamePhase::GAME)) return;
    timeAlive += Time::Delta();
    InGameUI::Instance().SetScore(ClockText(timeAlive));
}

std::string MiniGame::ClockText(float seconds) {
    // 65 seconds give 65 / 60 = 1 and 65 % 60 = 5, padded to 1:05. Hours are not split off: 3600
    // reads 60:00.
    return fmt::format("{}:{:02}", ToInt(seconds) / 60, ToInt(seconds) % 60);
}

void MiniGame::GenerateLevel() {
    if (!LevelPrefabs.empty()) CurrentLayout().SetActive(true);
}

Object& MiniGame::CurrentLayout() const {
    return *LevelPrefabs[GameManager::LevelIndex(Count(LevelPrefabs))];
}

void MiniGame::OnGamePhaseChanged(GamePhase, GamePhase newPhase) {
    switch (newPhase) {
        case GamePhase::MAIN_MENU: TutorialUI::Instance().Owner().SetActive(true); break;
        case GamePhase::GAME: GameBegin(); break;
        case GamePhase::SUCCESS:
        case GamePhase::FAILURE: GameEnd(); break;
        default: break;
    }
}

void MiniGame::GameBegin() {
    if (traits_.keepsScore) {
        GameManager::currentCoin() = GameManager::Score();
    } else {
        GameManager::SetScore(0);
    }
    timeAlive = 0;
    TutorialUI::Instance().Owner().SetActive(false);
    InGameUI::Instance().Owner().SetActive(true);
}

void MiniGame::GameEnd() {
    const float score = GameManager::Score();
    if (score > static_cast<float>(GameManager::HighScore())) GameManager::SetHighScore(ToInt(score));
    StartRoutine(GameEndCO());
}

void MiniGame::PlayConfetti() const {
    if (confettiPs) confettiPs->Play();
}

void MiniGame::ShowResult(float coins) {
    // Show reads currentCoin for its first offer, so it has to be set before.
    GameManager::currentCoin() = coins;
    GameComplete::Instance().Show();
}

void MiniGame::Restart() {
    Scene::Reload();
}

void MiniGame::SwitchCamera(int index) const {
    // An index outside the list, such as -1, disables every camera, and GetActiveCamera then
    // returns empty.
    for (int i = 0; i < Count(vcams); ++i) vcams[i]->SetEnabled(i == index);
}

Ref<CameraRig> MiniGame::GetActiveCamera() const {
    const auto enabled = std::ranges::find_if(vcams, [](const Ref<CameraRig>& rig) { return rig->IsEnabled(); });
    return enabled == vcams.end() ? nullptr : *enabled;
}

void MiniGame::RandomEnviroments() const {
    // Int(0, 2) draws 0 or 1, so the scenery shows about every second time.
    if (enviroments) enviroments->SetActive(Random().Int(0, 2) == 0);
    if (!materialsSky.empty()) Environment::Current().sky = Random().Pick(materialsSky);
    if (!fogColors.empty()) Environment::Current().fogColor = Random().Pick(fogColors);
}

}  // namespace Tarvo
