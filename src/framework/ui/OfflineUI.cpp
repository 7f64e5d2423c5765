/*
 * Shows the offline earnings once per process and pays them out, times a factor, when claimed. The
 * flag in GameManager outlives this object, which is how later scenes know to keep the panel
 * hidden.
 */
#include "framework/ui/OfflineUI.h"

#include "framework/BigNumberExpress.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {

void OfflineUI::OnStart() {
    const int earnings = GameManager::OfflineEarnings();
    if (earnings > 0 && GameManager::firstOpen()) {
        textRewards->SetText(BigNumberExpress::NumberToExpression(earnings));
    } else {
        Owner().SetActive(false);
    }
    // Cleared even when there was nothing to offer, and only after the test above has read it.
    GameManager::firstOpen() = false;
}

void OfflineUI::ClaimOfflineEarnins(float times) const {
    const int earnings = GameManager::OfflineEarnings();
    if (earnings <= 0) return;
    GameManager::AddCoins(static_cast<float>(earnings) * times);
    GameManager::SetOfflineTime();
    InGameUI::Instance().ShowCoinsAnimation();
    Owner().SetActive(false);
}

}  // namespace Tarvo
