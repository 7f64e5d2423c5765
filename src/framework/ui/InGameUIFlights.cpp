/*
 * Sends short texts rising from a point and coins flying to where `coin` stands. A world point
 * first goes through OnScreen, then FloatUp places, fills and raises the label. The methods differ
 * mainly in where their object comes from: the shared bonus text, a copy of it, the pool or the
 * fixed set in `coins`.
 */
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {
namespace {

// Also the time after which the texts are hidden or destroyed, so a longer rise keeps them visible
// to its end.
constexpr float kRiseSeconds = 0.5f;
constexpr float kFlightSeconds = 0.8f;

Vec3 OnScreen(Vec3 pos, bool isWorldPoint) {
    return isWorldPoint ? Camera::Main().WorldToScreen(pos) : pos;
}

// The goal is relative to the current height, so the text must be put in place before this call.
void Rise(Object& text, float dist) {
    Tween::MoveY(text, text.Position().y + dist, kRiseSeconds);
}

/// Starts a little to the right of the point, clear of what happened there.
void FloatUp(Object& label, Vec3 point, std::string_view text, float dist) {
    label.SetPosition(point + kRight * 30.0f).SetActive(true);
    label.GetBelow<Label>()->SetText(text);
    Rise(label, dist);
}

Object& TakeFlyer(Object& hud) {
    Object& flyer = GoPool::Instance().GetGO(InGameUI::kPooledFlyer, true);
    flyer.SetParent(hud);
    return flyer;
}

}  // namespace

void InGameUI::ShowAddScore(std::string_view text) {
    // A hide still pending from an earlier call would cut the new text short.
    StopRoutine(hideBonus_);
    Rise(_bonusText->Owner().SetPosition(floatTextPos_), 70);
    ShowText(*_bonusText, text);
    hideBonus_ = HideBonus(kRiseSeconds);
}

void InGameUI::ShowAddScore2(Vec3 pos, std::string_view text, float dist, bool translatePos) const {
    // A copy leaves the shared text alone, so several scores can rise at once.
    Object& copy = _bonusText->Owner().Copy(Owner());
    FloatUp(copy, OnScreen(pos, translatePos), text, dist);
    copy.Destroy(kRiseSeconds);
}

void InGameUI::ShowAddScore3(Vec3 pos, std::string_view text, float dist, bool translatePos) const {
    FloatUp(TakeFlyer(Owner()), OnScreen(pos, translatePos), text, dist);
}

void InGameUI::ShowPerfect(std::string_view text) {
    ShowText(*_bonusText, text);
    HideBonus(kRiseSeconds);
}

void InGameUI::ShowAddCoin(Vec3 pos, int amount, float dist) {
    const auto free = std::ranges::find_if(coins, [](const Ref<Label>& label) { return !label->Owner().IsActive(); });
    // With every label in use, this coin gets no text.
    if (free == coins.end()) return;
    FloatUp((*free)->Owner(), OnScreen(pos, true), fmt::format("+{}", amount), dist);
    ShowFor((*free)->Owner(), kRiseSeconds);
}

void InGameUI::ShowCoinAnimation(Vec3 pos, bool translatePos) const {
    Tween::Move(TakeFlyer(Owner()).SetPosition(OnScreen(pos, translatePos)), coin->Position(), kFlightSeconds);
}

void InGameUI::ShowCoinsAnimation() const {
    constexpr int kCoins = 8;
    constexpr float kScatter = 300;
    for (int i = 0; i < kCoins; ++i) {
        // Each copy starts up to 300 to either side of the centre on x and on y.
        const Vec3 offset{Random().Float(-kScatter, kScatter), Random().Float(-kScatter, kScatter), 0};
        Object& copy = coin2->SpawnAt(Owner().Position() + offset, kNoRotation, Owner().Parent());
        Tween::Move(copy, coin->Position(), kFlightSeconds);
    }
}

Routine InGameUI::CoinAnimationCO() const {
    co_await Seconds(1);
    coin2->SetActive(false);
}

}  // namespace Tarvo
