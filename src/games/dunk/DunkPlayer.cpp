#include "games/dunk/DunkPlayer.h"

#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"

namespace DunkGame {

void DunkPlayer::OnStart() {
    rb_ = Owner().Get<Body>();
    rbs_ = Owner().GetAllBelow<Body>();
    for (const Ref<Body>& body : rbs_) body->SetContinuous();
    item->SetActive(GameManager::CurrentLevel() == 1);
    EnableRagdoll(true);
}

void DunkPlayer::OnFrame() {
    if (Keys::Pressed(Key::T)) AddVelocity(kUp * 10.0f);
}

void DunkPlayer::EnableRagdoll(bool enable) const {
    for (const Ref<Body>& body : rbs_) {
        const bool isHand = body == rController || body == lController;
        body->SetKinematic(body == rb_ || !(enable || isHand));
    }
}

void DunkPlayer::AddForce(Vec3 force) const {
    EnableRagdoll(true);
    AddVelocity(force);
}

void DunkPlayer::AddVelocity(Vec3 change) const {
    for (const Ref<Body>& body : rbs_) body->AddVelocity(change);
}

void DunkPlayer::AttachToTarget() {
    constexpr float kReachSeconds = 0.5f;
    if (std::exchange(isAttached, true)) return;
    for (const Ref<Body>& body : rbs_) body->SetVelocity(kZero);

    item->SetParent(nullptr);
    Tween::Move(*item, target->Position(), kReachSeconds);
    item->Add<Body>();

    rController->SetKinematic();
    Tween::MoveBody(rController->Owner(), targetHand->Position(), kReachSeconds);
    rController->Owner().SetParent(targetHand);
    GameManager::ChangePhase(GamePhase::SUCCESS);
}

Routine DunkPlayer::RestartCO() {
    co_await Seconds(1);
    Scene::Reload();
}

}  // namespace DunkGame
