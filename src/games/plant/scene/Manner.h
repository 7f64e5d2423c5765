#pragma once

#include "engine/scene/Object.h"
#include "framework/GamePhase.h"

namespace PlantGame {
using namespace Tarvo;

/// Brings a look to life from what its parent does: it runs when carried along, eases the rules' instant turns, and
/// cheers toward the viewer when its side has won. It shares an object with the Animator.
class Manner final : public Component {
public:
    explicit Manner(GamePhase cheersAt) : cheersAt_(cheersAt) {}

    /// Faces the viewer until it is first moved.
    bool waiting = false;

    void OnStart() override;
    void OnLateFrame() override;

private:
    GamePhase cheersAt_;
    Vec3 position_;
    Quat facing_ = kNoRotation;
    float restSeconds_ = 1;
};

}  // namespace PlantGame
