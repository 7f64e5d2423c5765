/*
 * Writes the game's values into the display and shows banners for a limited time. Banners are
 * switched on at once and off by a delayed callback, mostly through ShowFor and HideUI. The
 * countdown and the swipe text keep the id of their running routine, so that a new call can stop
 * it and start over.
 */
#include "framework/ui/InGameUI.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "framework/BigNumberExpress.h"
#include "framework/GameManager.h"
#include "framework/TimeManager.h"

namespace Tarvo {

void InGameUI::OnStart() {
    // Noted at the start, as the home that the floating text rises from.
    if (_bonusText) floatTextPos_ = _bonusText->Owner().Position();
    UpdateCoins(ToInt(GameManager::Coins()));
}

void InGameUI::OnFrame() {
    if (!showHand) return;
    if (Pointer::Pressed()) hand->SetActive(true);
    if (Pointer::Held()) hand->SetPosition({Pointer::Position(), 0});
    if (Pointer::Released()) hand->SetActive(false);
}

void InGameUI::UpdateCoins(int value) const {
    // The coin label may be absent here, as may the score label in UpdateScore and UpdateTimer.
    // The diamond, level and bonus setters need theirs.
    if (_coinsText) _coinsText->SetText(BigNumberExpress::NumberToExpression(value));
}

void InGameUI::UpdateScore(int value) const {
    if (_scoreText) _scoreText->SetText(std::to_string(value));
}

void InGameUI::UpdateTimer(int value) const {
    if (!_scoreText) return;
    Tween::PunchScale(_scoreText->Owner(), kOne * 1.1f, 0.2f, {.vibrato = 1});
    UpdateScore(value);
    // Nothing here shows the label again, so a new count has to activate it first.
    if (value == 0) _scoreText->Owner().SetActive(false);
}

void InGameUI::UpdateDiamonds(int value) const {
    _diamondsText->SetText(std::to_string(value));
}

void InGameUI::SetLevel(int level) const {
    _levelText->SetText(fmt::format("Level {}", level));
}

void InGameUI::UpdateExp(float exp, float maxExp, int level) const {
    SliderExp->max = maxExp;
    SliderExp->value = exp;
    _levelText->SetText(std::to_string(level));
}

void InGameUI::SetScore(int index, int score) const {
    // `at` throws for an index without a label.
    playerScores.at(index)->SetText(std::to_string(score));
}

void InGameUI::SetOpponentName(std::string name) const {
    enemyNameText->SetText(name);
    // The plain name is set first because this loop changes the string in place: "Ann" gives
    // "ANN'S TURN". The cast matters, since toupper is undefined for negative char values.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    enemyNameText2->SetText(name + "'S TURN");
}

void InGameUI::SetBonus(int cnt) const {
    _bonusText->SetText(fmt::format("+{}", cnt));
}

void InGameUI::SwitchWeapon(bool useChainsaw) const {
    // The weapon in use has its button locked, so only the other one can be chosen.
    chainsawBtn->interactable = !useChainsaw;
    vacuumBtn->interactable = useChainsaw;
}

void InGameUI::ShowComboText(int combo, bool autoHide) {
    _comboText->SetText(combo == 0 ? "" : fmt::format("Combo X{}", combo));
    _comboText->Owner().SetActive(true);
    if (autoHide) HideCombo(1.5f);
}

void InGameUI::ShowCountDown(float dura, int value) {
    _comboText->SetText(fmt::format("x{}", value));
    // Without this, an earlier countdown would go on writing to the same slider and hide it at its
    // own end.
    StopRoutine(countDown_);
    countDown_ = StartRoutine(ShowCountDownCO(dura));
}

Routine InGameUI::ShowCountDownCO(float dura) const {
    SliderCountDown->Owner().SetActive(true);
    const float start = Time::Now();
    // The value comes from the elapsed time, not from counted steps, so late frames do not stretch
    // the countdown: 1 second into 4 it is 0.75. A duration of 0 skips the loop, and with it the
    // division.
    while (Time::Now() - start < dura) {
        SliderCountDown->value = 1 - (Time::Now() - start) / dura;
        co_await Seconds(1 / 60.0f);
    }
    SliderCountDown->Owner().SetActive(false);
}

void InGameUI::ShowBossComing() {
    ShowFor(*bossText, 2);
}

void InGameUI::ShowDanger() {
    ShowFor(*redBG, 0.1f);
}

void InGameUI::ShowSwipeText(std::string_view text) {
    // Otherwise the previous text's pending hide would cut the new one short.
    StopRoutine(hideSwipeText_);
    ShowText(*_SwipeText, text);
    hideSwipeText_ = HideSwipeText();
}

// The other side's banner goes off at once, because its own two seconds may not be over yet.
void InGameUI::ChangeTurn(bool turn) {
    (turn ? playerTurnUI : enemyTurnUI)->SetActive(false);
    ShowFor(turn ? *enemyTurnUI : *playerTurnUI, 2);
}

void InGameUI::ShowHand(Vec3 pos, float dura) {
    Tween::PunchScale(*hand, kOne * 0.5f, 0.5f);
    hand->SetPosition(pos);
    ShowFor(*hand, dura);
}

void InGameUI::RestartGame() {
    // Slow motion outlasts a reload.
    TimeManager::ResetTimeScale();
    Scene::Reload();
}

RoutineId InGameUI::ShowFor(Object& go, float dura) {
    go.SetActive(true);
    return HideUI(go, dura);
}

void InGameUI::ShowText(Label& label, std::string_view text) {
    label.SetText(text);
    label.Owner().SetActive(true);
}

RoutineId InGameUI::HideUI(Object& go, float delay) {
    // The callback runs after this call has returned, so it holds a Ref of its own.
    return After(delay, [shown = Ref<Object>(go)] { shown->SetActive(false); });
}

RoutineId InGameUI::HideLabel(Label& label, float dura) {
    return After(dura, [shown = Ref<Label>(label)] {
        shown->Owner().SetActive(false);
        shown->SetText("");
    });
}

RoutineId InGameUI::HideComboText(Label& text, float dura) {
    return After(dura, [shown = Ref<Label>(text)] { shown->SetText(""); });
}

}  // namespace Tarvo
