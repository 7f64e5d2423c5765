#pragma once

#include "engine/effects/Particles.h"
#include "framework/GamePhase.h"

namespace AnimalsGame {
using namespace Tarvo;

/// Stands in for a manager: starts the run at the first press, marks the finish, and shows how it ended before it
/// reloads. Its object keeps level with the leader, for the camera to follow.
class Usher final : public Component {
public:
    float finishZ = 0;
    Ref<Object> wonBanner, lostBanner;
    Ref<Particles> confetti;

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void OnGamePhaseChanged(GamePhase phase);
};

}  // namespace AnimalsGame
