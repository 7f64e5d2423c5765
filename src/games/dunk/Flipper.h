#pragma once

#include "games/dunk/DunkPlayer.h"

namespace DunkGame {

/// The bat. It swings up about z while the pointer is held, in any phase, and throws the ragdoll in every frame of the
/// hold in which they touch. Its object has the AudioSource of the press.
class Flipper final : public Component {
public:
    float startAngle = -30, endAngle = 50;
    float rotateSpeed = 10;  ///< Degrees per second.
    float force = 10;        ///< The change of velocity per frame.

    Ref<DunkPlayer> dunkPlayer;  ///< Set while it touches.

    void OnFrame() override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

private:
    void Swing() const;

    Ref<Collider> touching_;
    Vec3 normal_;  ///< Toward the bat.
};

}  // namespace DunkGame
