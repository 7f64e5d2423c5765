#include "games/dunk/Flipper.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tween.h"

namespace DunkGame {

void Flipper::OnFrame() {
    if (Pointer::Pressed()) Owner().Get<AudioSource>()->Play();
    if (Pointer::Held()) Swing();
    if (Pointer::Released()) Tween::Rotate(Owner(), WithZ(Owner().Angles(), startAngle), 0.3f);
}

void Flipper::Swing() const {
    const Vec3 angles = Owner().Angles();
    Owner().SetAngles(
        WithZ(angles, Clamp(SignedDegrees(angles.z) + rotateSpeed * Time::Delta(), startAngle, endAngle)));
    if (dunkPlayer) dunkPlayer->AddForce(-normal_ * force);
}

void Flipper::OnContactStay(const Contact& contact) {
    const Ref<DunkPlayer> ragdoll = contact.Other().GetAbove<DunkPlayer>();
    if (!ragdoll) return;
    dunkPlayer = ragdoll;
    touching_ = contact.other;
    normal_ = contact.normal;
}

void Flipper::OnContactEnd(const Contact& contact) {
    if (touching_.Get() != &contact.other) return;
    touching_ = nullptr;
    dunkPlayer = nullptr;
}

}  // namespace DunkGame
