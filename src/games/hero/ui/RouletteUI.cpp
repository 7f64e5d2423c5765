/*
 * Moves an arrow between -max and max, turns its distance from the middle into a multiplier from 2
 * to 5, and hands the resulting coins to the result screen every frame until a press.
 */
#include "games/hero/ui/RouletteUI.h"

#include "engine/input/Input.h"
#include "framework/BigNumberExpress.h"
#include "framework/GameManager.h"
#include "framework/ui/GameComplete.h"

namespace HeroGame {
namespace {

constexpr int kCoinsPerStep = 10;

int ScaleAt(float offCenter) {
    if (offCenter >= 275) return 2;
    if (offCenter >= 168) return 3;
    return offCenter >= 55 ? 4 : 5;
}

}  // namespace

void RouletteUI::OnStart() {
    totalCoinText->SetText(BigNumberExpress::NumberToExpression(ToInt(GameManager::Coins())));
}

void RouletteUI::OnFrame() {
    // Tested before the move, so the payout stays the one set in the frame before.
    if (Pointer::Pressed()) Activated = false;
    if (!Activated) return;

    const float x = Clamp(arrow->LocalPosition().x + Speed * dir * Time::Delta(), -max, max);
    arrow->SetLocalPosition(WithX(arrow->LocalPosition(), x));
    if (std::abs(x) >= max) dir = -Sign(x);

    // Both sides pay alike: at x = -200 the scale is 3 and the payout 30 coins.
    scale = ScaleAt(std::abs(x));
    coinText->SetText(std::to_string(scale * kCoinsPerStep));
    GameComplete::Instance().coin = scale * kCoinsPerStep;
}

}  // namespace HeroGame
