#pragma once

#include <optional>
#include <vector>

#include "engine/effects/Particles.h"
#include "engine/render/CameraRig.h"
#include "framework/GameManager.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// What takes a game out of its menu.
enum class StartOn { AnyPress, PressOffUI, StartButton };

/// The small ways in which the games' managers differ.
struct MiniGameTraits {
    StartOn startOn = StartOn::AnyPress;
    int frameRate = 60;
    /// Play begins by noting the running score in `currentCoin`, instead of by setting the score to 0.
    bool keepsScore = false;
    bool hasPlayClock = false;
    bool restartKeyResetsTime = true;
    bool hasLevelKey = true;
};

/// The road of an attempt, which every game's manager follows: menu, play, end routine, result screen. A manager
/// derives from `Singleton<itself, MiniGame>`, writes GameEndCO, and overrides what its game does differently, calling
/// the base where the shared steps belong.
class MiniGame : public Component {
public:
    /// The prepared layouts, all inactive.
    std::vector<Ref<Object>> LevelPrefabs;
    Ref<Particles> confettiPs;
    std::vector<Ref<CameraRig>> vcams;
    /// The downward pull that the game sets, if it does, in units/s².
    std::optional<float> gravity;

    /// What RandomEnviroments chooses from.
    std::vector<Gradient> materialsSky;
    std::vector<Color> fogColors;
    Ref<Object> enviroments;

    /// The play clock, which counts scaled seconds of play into the HUD unless it is paused.
    bool paused = true;
    float timeAlive = 0;

    static void Restart();
    /// Enables that one of `vcams` and disables the others.
    void SwitchCamera(int index) const;
    /// The first enabled one of `vcams`; it may be empty.
    Ref<CameraRig> GetActiveCamera() const;
    void RandomEnviroments() const;

    /// "1:05".
    static std::string ClockText(float seconds);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    static constexpr float kUsualReward = 50;

    explicit MiniGame(MiniGameTraits traits = {}) : traits_(traits) {}

    /// At the scene's start, before the menu opens.
    virtual void DressScene() {}
    /// At the scene's start, after the menu has opened. Activates the level's layout, if the scene has layouts.
    virtual void GenerateLevel();
    virtual void OnGamePhaseChanged(GamePhase oldPhase, GamePhase newPhase);
    /// The press that StartOn asks for has come.
    virtual void OnStartPress();
    virtual void GameBegin();
    /// Records the best score and starts GameEndCO.
    virtual void GameEnd();
    /// The closing sequence of a won or lost attempt. It ends with ShowResult.
    virtual Routine GameEndCO() = 0;
    /// The game's own development keys, in frames in which none of R, D, N and A has acted.
    virtual void HandleOwnKeys() {}

    /// The layout that belongs to the stored level.
    Object& CurrentLayout() const;
    static bool Won() { return GameManager::IsPhase(GamePhase::SUCCESS); }
    void PlayConfetti() const;
    /// Sets the coins of the attempt and opens the result screen.
    static void ShowResult(float coins = kUsualReward);

private:
    void HandleKeys();
    bool IsStartPress() const;
    void RunPlayClock();

    MiniGameTraits traits_;
};

}  // namespace Tarvo
