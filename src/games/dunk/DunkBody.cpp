#include "games/dunk/DunkBody.h"

#include "engine/physics/Collider.h"
#include "framework/GameManager.h"

namespace DunkGame {
namespace {

constexpr float kRestingSpeed = 0.1f;

void ReloadIfDeadly(const Object& touched) {
    // After a win, a reload would throw away the level and the reward.
    if (touched.name == "Deadzone" && !GameManager::IsPhase(GamePhase::SUCCESS)) Scene::Reload();
}

}  // namespace

void DunkBody::OnTriggerBegin(Collider& other) {
    ReloadIfDeadly(other.Owner());
    if (other.Owner().tag == "Finish") DunkPlayer->AttachToTarget();
}

void DunkBody::OnContactBegin(const Contact& contact) {
    ReloadIfDeadly(contact.Other());
}

void DunkBody::OnContactStay(const Contact& contact) {
    if (contact.Other().tag != "Finish" || Length(Owner().Get<Body>()->Velocity()) > kRestingSpeed) return;
    timer += Time::Delta();
    if (timer >= maxTime) GameManager::ChangePhase(GamePhase::SUCCESS);
}

}  // namespace DunkGame
