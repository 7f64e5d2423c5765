#pragma once

#include "engine/tweens/Tween.h"
#include "engine/ui/WorldLabel.h"
#include "gameplay/ShooterAnim.h"
#include "games/pullups/RandomCloth.h"

namespace PullupsGame {

/// What the player and the rival share: hanging from the bar, dropping off it, and winning or losing.
class Athlete : public Component {
public:
    static constexpr int kPullsPerPullup = 4;
    /// How long a falling athlete stays up after letting go, and how long the way down or up then takes.
    static constexpr float kSlipSeconds = 0.3f, kDropSeconds = 0.1f;
    /// When the loser's effect shows, and how much later the swimwear does.
    static constexpr float kEffectDelay = 1, kUndressDelay = 0.5f;

    /// Takes the triggers "pullups", "Fall", "win" and "lose". Its speed is the pull speed.
    Ref<Animator> animator;
    Ref<Tarvo::ShooterAnim> ShooterAnim;  ///< Pins the hands to the bar.
    Ref<PullupsGame::RandomCloth> RandomCloth;
    Ref<WorldLabel> textScore;
    Ref<Object> ps;  ///< The loser's effect, inactive.

    float speedAdd = 0.2f, maxSpeed = 3, minSpeed = 1;
    float jumpDura;  ///< Seconds on the ground after a fall.
    /// World heights: on the ground, on the bar, and at the end.
    float dist1 = -0.058f, dist2 = 0.401f, dist3 = 0.01f;

    int score = 0;
    int pullupsPhrase = 0;  ///< Pulls toward the next pull-up.
    int missCount = 0;

protected:
    explicit Athlete(float secondsOnTheGround) : jumpDura(secondsOnTheGround) {}

    void SetSpeed(float speed) const { animator->speed = Clamp(speed, minSpeed, maxSpeed); }
    /// True when this pull completes a pull-up.
    bool CountPull();
    /// Loses the unfinished pull-up, drops to the ground, and jumps back up.
    void LetGo();
    virtual void OnBackOnTheBar() {}
    /// Comes off the bar for good.
    void Finish(bool won, float dropSeconds);

private:
    Routine FallCO();
    Routine GameEndCO() const;
    void MoveToHeight(float height, float seconds);

    RoutineId fall_{};
    Tween move_;
};

}  // namespace PullupsGame
