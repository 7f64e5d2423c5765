#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// The heads-up display. Positions are screen pixels, or world points where `translatePos` says so.
class InGameUI final : public Singleton<InGameUI> {
public:
    /// The pool template that ShowAddScore3 and ShowCoinAnimation take.
    static constexpr int kPooledFlyer = 1;

    Ref<Label> _coinsText, _diamondsText, _comboText, _SwipeText;
    Ref<Object> coin;       ///< The counter's icon, where flying coins land.
    Ref<Object> coin2;      ///< The template of ShowCoinsAnimation's coins.
    Ref<Label> _scoreText;  ///< Free text: games also write clocks and counts here.
    Ref<Label> _bonusText, _levelText, _hintText;
    Ref<Button> chainsawBtn, vacuumBtn;
    Ref<Object> playerTurnUI, enemyTurnUI;
    Ref<Label> enemyNameText, enemyNameText2;
    Ref<Object> hand;
    bool showHand = false;  ///< The hand follows the pointer while it is pressed.
    Ref<Object> redBG;
    std::vector<Ref<Label>> playerNames, playerScores;
    std::vector<Ref<Label>> coins;  ///< ShowAddCoin's texts.
    Ref<Slider> SliderCountDown, SliderExp;
    Ref<Object> rightBox, wrongBox, bossText;

    // ---- Counters and labels

    void UpdateCoins(int value) const;
    void UpdateScore(int value) const;
    void SetScore(std::string_view score) const { _scoreText->SetText(score); }
    /// Hides the score label at 0.
    void UpdateTimer(int value) const;
    void UpdateDiamonds(int value) const;
    void SetLevel(int level) const;
    void UpdateExp(float exp, float maxExp, int level) const;
    void SetHint(std::string_view text) const { _hintText->SetText(text); }
    void SetName(int index, std::string_view name) const { playerNames.at(index)->SetText(name); }
    void SetScore(int index, int score) const;
    void SetOpponentName(std::string name) const;
    void SetBonus(int cnt) const;
    void SwitchWeapon(bool useChainsaw) const;

    // ---- Things that float and fly

    /// The one floating text rises from its home; a new call starts it over.
    void ShowAddScore(std::string_view text);
    /// A floating text of its own, so several can show at once.
    void ShowAddScore2(Vec3 pos, std::string_view text, float dist, bool translatePos) const;
    /// The same with a label from the pool.
    void ShowAddScore3(Vec3 pos, std::string_view text, float dist, bool translatePos) const;
    void ShowPerfect(std::string_view text);
    /// "+N" over a world point, if one of `coins` is free.
    void ShowAddCoin(Vec3 pos, int amount, float dist);
    /// One pooled coin flies to the counter.
    void ShowCoinAnimation(Vec3 pos, bool translatePos) const;
    /// A handful of coins fly from the middle of the screen to the counter.
    void ShowCoinsAnimation() const;
    Routine CoinAnimationCO() const;

    // ---- Banners and hints

    void ShowComboText(int combo, bool autoHide);
    void ShowCountDown(float dura, int value);
    void ShowBossComing();
    void ShowDanger();
    void ShowSwipeText(std::string_view text);
    /// True is the enemy's turn.
    void ChangeTurn(bool turn);
    void ShowHand(Vec3 pos, float dura);

    static void RestartGame();

    // ---- Timed hides, in scaled seconds, for the calls above and for buttons and scene objects

    RoutineId HideUI(Object& go, float delay);
    RoutineId HideGO(Object& go, float dura) { return HideUI(go, dura); }
    /// These three also clear the label's text.
    RoutineId HideBonus(float dura) { return HideLabel(*_bonusText, dura); }
    RoutineId HideCombo(float dura) { return HideLabel(*_comboText, dura); }
    RoutineId HideHint(float dura) { return HideLabel(*_hintText, dura); }
    /// Clears the text and leaves the label showing.
    RoutineId HideComboText(Label& text, float dura);
    RoutineId HideSwipeText() { return HideUI(_SwipeText->Owner(), 3); }

    void OnStart() override;
    void OnFrame() override;

private:
    RoutineId ShowFor(Object& go, float dura);
    static void ShowText(Label& label, std::string_view text);
    RoutineId HideLabel(Label& label, float dura);
    Routine ShowCountDownCO(float dura) const;

    Vec3 floatTextPos_;
    RoutineId hideBonus_{}, hideSwipeText_{}, countDown_{};
};

}  // namespace Tarvo
