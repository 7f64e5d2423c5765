#pragma once

#include "games/dunk/DunkPlayer.h"

namespace DunkGame {

/// On each part of the ragdoll: meets the finish, by trigger or by coming to rest on it, and the object "Deadzone".
class DunkBody final : public Component {
public:
    Ref<DunkGame::DunkPlayer> DunkPlayer;
    float timer = 0;  ///< Seconds that this part has rested on a finish surface, all rests together.
    float maxTime = 2;

    void OnTriggerBegin(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
};

}  // namespace DunkGame
