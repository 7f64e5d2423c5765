/*
 * Draws a rival's name, reveals its figure after a wait, and after another stores its outfit in
 * the MatchedRival service and loads the duel. OnFrame meanwhile animates the dots.
 */
#include "games/pullups/LoadingUI.h"

#include "engine/scene/Scene.h"
#include "framework/RandomNames.h"
#include "games/pullups/MatchedRival.h"

namespace PullupsGame {

void LoadingUI::OnStart() {
    timer_ = dura;
    StartRoutine(StartCO());
}

Routine LoadingUI::StartCO() const {
    auto& rival = Service<MatchedRival>();
    rival.opponentName = RandomNames::GetName();
    textName->SetText(rival.opponentName);
    co_await Seconds(showDelay);

    if (opponent) opponent->SetActive(true);
    co_await Seconds(showDelay);

    // Read only after the reveal, because the rival draws its outfit when it starts.
    if (RandomCloth) rival.outfit = RandomCloth->chosen;
    Scene::Load(kDuelScene);
}

void LoadingUI::OnFrame() {
    timer_ -= Time::Delta();
    if (timer_ > 0) return;
    timer_ = dura;
    // With `maxCount` 4 the dots run 1, 2, 3, 1.
    count_ = count_ + 1 < maxCount ? count_ + 1 : 1;
    textLoading->SetText("Loading" + std::string(count_, '.'));
}

}  // namespace PullupsGame
