#pragma once

#include "engine/scene/Object.h"

namespace SurvivalSample {
using namespace Tarvo;

class PlayerController;

/// The sample's own manager, nothing of the mini-games' framework: it only lets items find the player. The first one
/// stays across scene loads; a later one hands it
/// the new scene's player and removes its own object.
class GameManager final : public Component {
public:
    Ref<PlayerController> Player;

    /// Empty until one has been created.
    static Ref<GameManager> Instance();

    void OnCreate() override;
};

}  // namespace SurvivalSample
