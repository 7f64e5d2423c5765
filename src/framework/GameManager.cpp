/*
 * Holds the state of the running attempt and announces its phases. The state sits in one Attempt
 * service that the static methods reach through State(). ChangePhase filters the request, stores
 * the new phase and then calls the subscribed handlers at once, on the caller's stack.
 */
#include "framework/GameManager.h"

#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/Ui.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {
namespace {

struct Subscription {
    // Turns empty when the component is destroyed, which is how dead subscriptions are recognised.
    Ref<Component> owner;
    GameManager::OnGamePhaseChanged handler;
};

struct Attempt {
    std::vector<Subscription> onGamePhaseChanged;
    GamePhase phase = GamePhase::EMPTY;
    float score = 0;
    float currentCoin = 0;
    int bonus = 1;
    bool firstOpen = true;
};

Attempt& State() {
    return Service<Attempt>();
}

bool IsDecided(GamePhase phase) {
    return phase == GamePhase::SUCCESS || phase == GamePhase::FAILURE;
}

// After SUCCESS, ChangePhase refuses FAILURE, PRE_END and END_SHOT on this ground, while
// MAIN_MENU, GAME, COMPLETE and ROULETTE still pass.
bool EndsPlay(GamePhase phase) {
    return IsDecided(phase) || phase == GamePhase::PRE_END || phase == GamePhase::END_SHOT;
}

}  // namespace

GamePhase GameManager::CurrentPhase() {
    return State().phase;
}

void GameManager::ChangePhase(GamePhase phase) {
    if (phase == CurrentPhase() || phase == GamePhase::EMPTY) return;
    // A bullet still in flight must not overturn the result, nor start the end routine a second time.
    if (IsDecided(CurrentPhase()) && EndsPlay(phase)) return;

    // Set before the handlers run, so that CurrentPhase() agrees with their argument. If a handler
    // changes the phase again, that change reaches its handlers first, and the remaining ones here
    // are then called with the older phase.
    State().phase = phase;
    // A copy: handlers may subscribe others, or change the phase themselves.
    const std::vector<Subscription> subscriptions = State().onGamePhaseChanged;
    for (const auto& [owner, handler] : subscriptions) {
        // Checked right before the call, because an earlier handler may have destroyed this owner.
        // One that was merely unsubscribed during the loop is still called from the copy.
        if (owner) handler(phase, phase);
    }
}

void GameManager::Subscribe(Component& owner, OnGamePhaseChanged handler) {
    auto& subscriptions = State().onGamePhaseChanged;
    // Subscriptions outlive scenes, so without this sweep the dead ones would pile up with each
    // reload.
    std::erase_if(subscriptions, [](const Subscription& old) { return !old.owner; });
    subscriptions.push_back({owner, std::move(handler)});
}

void GameManager::Unsubscribe(const Component& owner) {
    std::erase_if(State().onGamePhaseChanged, [&](const Subscription& old) { return old.owner.Get() == &owner; });
}

float GameManager::Score() {
    return State().score;
}

void GameManager::SetScore(float score) {
    // The fraction is kept, so adding 0.5 twice to 0 shows 1 in the HUD.
    State().score = score;
    InGameUI::Instance().UpdateScore(ToInt(score));
}

float& GameManager::currentCoin() {
    return State().currentCoin;
}

int& GameManager::bonus() {
    return State().bonus;
}

bool& GameManager::firstOpen() {
    return State().firstOpen;
}

bool GameManager::IsPointerOverUIObject() {
    return Ui::IsPointerOver();
}

}  // namespace Tarvo
