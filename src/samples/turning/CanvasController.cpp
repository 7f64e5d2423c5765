/*
 * Subscribes the HUD to the workshop's events when it is created, and from then on only reacts to
 * them. Entering a stage shows its tool group and enables the next and reset buttons; leaving it
 * hides the group and disables them. Handlers of one event run in the order registered here.
 */
#include "samples/turning/CanvasController.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"

namespace TurningSample {
namespace {

// A parameter without a value gives empty text; an int of 500 gives "500".
std::string TextOf(const EventParam& param) {
    if (const int* whole = std::get_if<int>(&param)) return fmt::to_string(*whole);
    if (const float* fraction = std::get_if<float>(&param)) return fmt::to_string(*fraction);
    return "";
}

}  // namespace

void CanvasController::OnCreate() {
    using enum GUIEventID;
    using Self = CanvasController;
    On<&Self::OnStartLevel>(StartLevel);
    // The template argument is a pointer to the member, so the Ref is read when the event comes
    // and may still be assigned after this registration.
    On<&Self::SetShown<&Self::turningToolsGroup, true>>(EnterTurning);
    On<&Self::SetShown<&Self::colorPaintingToolsGroup, true>>(EnterColorPainting);
    On<&Self::SetShown<&Self::decalPaintingToolsGroup, true>>(EnterDecalPainting);
    On<&Self::SetShown<&Self::turningToolsGroup, false>>(ExitTurning);
    On<&Self::SetShown<&Self::colorPaintingToolsGroup, false>>(ExitColorPainting);
    On<&Self::SetShown<&Self::decalPaintingToolsGroup, false>>(ExitDecalPainting);
    for (const GUIEventID id : {EnterTurning, EnterColorPainting, EnterDecalPainting}) On<&Self::SetButtons<true>>(id);
    for (const GUIEventID id : {ExitTurning, ExitColorPainting, ExitDecalPainting}) On<&Self::SetButtons<false>>(id);
    On<&Self::SetShown<&Self::resultText, true>>(StartEvaluating);
    On<&Self::OnStartEvaluating>(StartEvaluating);
    On<&Self::OnUpdateMoney>(UpdateMoney);
    // Leaving the last stage has disabled the buttons, so this event is what makes them usable
    // again after the evaluation.
    On<&Self::SetButtons<true>>(CanRestartOrGoNext);
    On<&Self::SetShown<&Self::tryAgain, true>>(LetTryAgain);
}

void CanvasController::OnDestroy() {
    GUIEventDispatcher::Instance().ClearEvent();
}

void CanvasController::EnableStateButtons(bool flag) {
    nextStateButton->Get<Button>()->interactable = flag;
    resetStateButton->Get<Button>()->interactable = flag;
}

void CanvasController::OnStartLevel(const EventParam&) {
    turningToolsGroup->SetActive(false);
    colorPaintingToolsGroup->SetActive(false);
    decalPaintingToolsGroup->SetActive(false);
    // Only shows the buttons; whether they respond is left as it was until a stage is entered.
    nextStateButton->SetActive(true);
    resetStateButton->SetActive(true);
    resultText->SetActive(false);
    evaluatingPanel->Owner().SetActive(false);
    tryAgain->SetActive(false);
}

void CanvasController::OnStartEvaluating(const EventParam& accuracy) {
    // Shown first, so that the routine starts on an active panel.
    evaluatingPanel->Owner().SetActive(true);
    // Throws std::bad_variant_access unless the event carries a float; an int 1 won't do.
    evaluatingPanel->StartEvaluating(std::get<float>(accuracy));
}

void CanvasController::OnUpdateMoney(const EventParam& money) {
    SetText(*moneyText, "$" + TextOf(money));
}

}  // namespace TurningSample
