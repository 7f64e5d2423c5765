#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/GameManager.h"
#include "playtest/Attempt.h"
#include "playtest/Buttons.h"
#include "playtest/Finger.h"

namespace Tarvo::Playtest {

enum class Intent { Win, Lose, Random };

enum class Verdict {
    AsMeant,
    NotAsMeant,
    PlayOn,  ///< The attempt is not over: it goes on in the next scene.
};

/// Plays an entry as a person would. It may look at all of the scene, but acts only through its finger.
///
///     Routine Play() override {
///         co_await StartGame();
///         while (IsPlaying()) co_await finger.Tap(WantsToWin() ? Goal() : Pit());
///     }
///
/// One player lasts through all its attempts, so what belongs to one scene is best kept in Play's locals.
class ScriptedPlayer {
public:
    ScriptedPlayer() = default;
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;
    virtual ~ScriptedPlayer() = default;

protected:
    /// Starts afresh in every scene, once that has run a frame and any offline earnings are claimed. It runs between
    /// frames, and is dropped when the result screen opens or the scene goes.
    virtual Routine Play() = 0;

    /// Takes over from Play. Looks at the result for a moment and presses Continue.
    virtual Routine LeaveResultScreen();

    /// For a game without a result screen: true ends the attempt there and then.
    virtual bool IsOver() const { return false; }

    /// Asked once in a scene: when the result screen opens or IsOver says so, with the scene still there to look at,
    /// or else just after a reload. Unless overridden, winning means SUCCESS and losing FAILURE.
    virtual Verdict Judge(const Attempt& attempt);

    /// How long an attempt may take when no limit is given, in real seconds.
    virtual float Patience() const { return 300; }

    /// Looks at the start screen, then presses Start or, if there is no such button, taps. Does nothing in play.
    Routine StartGame();
    Routine StartGame(Vec2 tapAt);

    bool WantsToWin() const { return intent_ == Intent::Win; }
    static bool IsPlaying() { return GameManager::CurrentPhase() == GamePhase::GAME; }
    static Verdict AsMeantIf(bool condition) { return condition ? Verdict::AsMeant : Verdict::NotAsMeant; }

    /// A person's delay between seeing and acting: `co_await Reaction();`
    Wait Reaction() { return RealSeconds(luck.Float(0.18f, 0.3f)); }
    /// A person's aim: somewhere within `pixels` of the point.
    Vec2 Near(Vec2 point, float pixels = 12) { return point + luck.InCircle() * pixels; }

    Finger finger;
    /// For human error. Drawing from the rules' Random() would change the game.
    Generator luck;

private:
    friend class Referee;

    Routine EnterScene();
    Routine ClaimOfflineEarnings();

    Intent intent_ = Intent::Win;
};

}  // namespace Tarvo::Playtest
