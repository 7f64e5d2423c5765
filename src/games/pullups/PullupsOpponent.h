#pragma once

#include <string>

#include "games/pullups/Athlete.h"

namespace PullupsGame {

/// The computer's athlete. At each try it pulls and speeds up, or misses and slows down; every third miss is a fall.
class PullupsOpponent final : public Athlete {
public:
    float dura = 1;  ///< Seconds between tries at pull speed 1.
    /// The chance of a miss. The scene sets its upper bound; the chance itself is drawn at the start.
    float missRate = 0.3f;

    std::string playerName;
    bool Activated = false;
    float nextTime = 0;

    PullupsOpponent() : Athlete(3) {}

    void SetName(std::string name);
    void GameBegin();
    void GameEnd();
    void Pullups();
    void ChangeSpeed(float v) const { SetSpeed(animator->speed + v); }
    void Fall();

    void OnStart() override;
    void OnFrame() override;

private:
    void Miss();
};

}  // namespace PullupsGame
