/*
 * Judges a dragged object against the container it touches. While a drag is on, a container that
 * is near enough either takes the object, through MatchCO, or turns it away, through Reject. A
 * match, or a rejection that costs a heart, ends the drag, so that later trigger calls return
 * early instead of counting again.
 */
#include "games/match/MatchObject.h"

#include "engine/feedback/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "games/match/DragControl.h"
#include "games/match/MatchGameManager.h"

namespace Tarvo {

void MatchObject::OnTriggerStay(Collider& other) {
    if (isFixed || !DragControl::Instance().target) return;
    Object& place = other.Owner();
    const auto container = place.Get<MatchGame::MatchContainer>();
    if (!container || Distance(place.Position(), Owner().Position()) > matchDistance) return;

    if (container->matchType != matchType) {
        Reject();
        return;
    }
    Owner().SetPosition(place.Position()).SetParent(place);
    Match();
}

void MatchObject::Reject() const {
    MatchGameManager& manager = MatchGameManager::Instance();
    if (manager.hearts.empty()) return;
    if (manager.hp >= 1) {
        DragControl& drag = DragControl::Instance();
        drag.target = nullptr;
        Tween::Move(Owner(), drag.startPos, 0.5f);
        GoPool::Instance().GetGO(kWrongEffect, true);
        // Hearts go from the back: with hp at 4, the one at index 3 is hidden and 3 remain.
        manager.hearts.at(--manager.hp)->SetActive(false);
    }
    if (manager.hp <= 0) GameManager::ChangePhase(GamePhase::FAILURE);
}

Routine MatchObject::MatchCO() {
    MatchGameManager& manager = MatchGameManager::Instance();
    DragControl::Instance().target = nullptr;
    isFixed = true;
    GameManager::AddScore(1);
    manager.SwitchCamera(1);
    manager.GetActiveCamera()->follow = Owner().Parent();
    co_await Seconds(1);

    manager.psGlow->Play();
    Tween::MoveLocal(Owner(), {0, -0.1f, 0}, dura);
    // With dura at 1 this waits 1.5 seconds: the sinking and half a second of rest.
    co_await Seconds(dura + 0.5f);

    Haptics::Pulse(Haptic::MediumImpact);
    if (showModel) {
        manager.ShowModel(Owner());
    } else {
        manager.SwitchCamera(0);
    }
    // Checked last, so that success waits until the object that reaches the goal has sunk in.
    if (GameManager::Score() == static_cast<float>(manager.goal)) GameManager::ChangePhase(GamePhase::SUCCESS);
}

}  // namespace Tarvo
