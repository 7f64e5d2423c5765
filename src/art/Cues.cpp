/*
 * Components that turn engine callbacks into answers: appearing and hitting play clips, and a
 * rising number calls a function.
 */
#include "art/Cues.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Contact.h"

namespace Tarvo::Art {

void SoundOnEnable::OnEnable() {
    Audio::Play(clip_, volume_);
}

void SoundOnContact::OnContactBegin(const Contact& contact) {
    // Only the speed along the normal counts, so a sliding graze is quiet. A speed of 2 along it
    // with a loudSpeed_ of 4 gives a volume of 0.5.
    const float force = std::abs(Dot(contact.relativeVelocity, contact.normal)) / loudSpeed_;
    if (force >= 0.25f) Audio::Play(clip_, Clamp01(force));
}

void OnRise::OnLateFrame() {
    const float now = read_();
    // The new value is stored even when it is lower, so readings of 5, 3 and 4 answer once, with a
    // rise of 1.
    const float rise = now - std::exchange(last_, now);
    if (rise > 0) answer_(rise);
}

}  // namespace Tarvo::Art
