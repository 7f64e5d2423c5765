/*
 * Moves a pooled arrow by script while it flies and hands it to physics once it has hit. SetFallen
 * switches between the two states, and OnEnable uses it to reset an arrow that comes back from the
 * pool.
 */
#include "games/shield/Arrow.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "games/shield/ShieldPlayer.h"

namespace Tarvo {

void Arrow::OnEnable() {
    SetFallen(false);
}

void Arrow::Shoot() {
    // Fixed at release, so later turns of the object don't bend the flight.
    dir_ = Owner().Forward();
    isActivated = !fallen_;
}

void Arrow::OnFrame() {
    if (isActivated) Owner().Move(dir_ * speed * Time::Delta());
    if (Length(Owner().Position()) > levelRadius) Owner().SetActive(false);
}

void Arrow::OnTriggerBegin(Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (fallen_ || (tag != "Player" && tag != "Shield")) return;
    SetFallen(true);
    if (tag == "Player") ShieldPlayer::Instance().OnDie();
}

void Arrow::SetFallen(bool fallen) {
    fallen_ = fallen;
    // Cleared in both cases: a fresh arrow waits for Shoot, and a fallen one stops being moved by
    // OnFrame.
    isActivated = false;
    Owner().SetLayer(fallen ? fallenLayer : flyingLayer);
    Owner().Get<Body>()->SetKinematic(!fallen);
    Owner().Get<Collider>()->SetTrigger(!fallen);
}

}  // namespace Tarvo
