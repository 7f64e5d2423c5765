#pragma once

#include <optional>

#include "playtest/Script.h"
#include "playtest/ScriptedPlayer.h"

namespace Tarvo::Playtest {

/// Leads a player through one attempt, and says when it is over and how it went.
class Referee {
public:
    /// `attempt` comes with its game, level and seed.
    Referee(ScriptedPlayer& player, Intent intent, Attempt attempt);
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    ~Referee() { LetGo(); }

    void BeforeFrame() { script_.Advance(); }
    /// At the moment of drawing: the last look at a scene that is about to be replaced.
    void Watch();
    /// `seconds` is how long the attempt has lasted.
    void AfterFrame(float seconds);

    /// The outcome is known, though the result screen may still be open.
    bool IsDecided() const { return verdict_ && verdict_ != Verdict::PlayOn; }
    bool IsOver() const { return over_; }
    /// Over, in a game that shows no result and will not reload by itself.
    bool IsStranded() const { return over_ && Scene::LoadCount() == loads_; }
    float Patience() const { return player_.Patience(); }

    /// Before the attempt is over this reports it as out of time.
    Attempt Report() const;

private:
    void EnterScene();
    void LeaveScene();
    void Decide(std::string_view outcome);
    void LetGo();

    ScriptedPlayer& player_;
    Script script_;
    Attempt attempt_;
    std::optional<Verdict> verdict_;  ///< On the present scene.
    GamePhase phase_ = GamePhase::EMPTY;
    int loads_ = 0, buildIndex_ = 0;
    bool over_ = false;
};

}  // namespace Tarvo::Playtest
