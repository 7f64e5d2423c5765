/*
 * Shows the hearts except on level 1 and runs the ending: a win clears the stage and plays the
 * zoetrope before the result, a loss only pauses.
 */
#include "games/marquee/MarqueeGameManager.h"

#include "framework/TimeManager.h"
#include "framework/ui/InGameUI.h"
#include "games/marquee/MarqueePlane.h"

namespace Tarvo {

void MarqueeGameManager::OnCreate() {
    Singleton::OnCreate();
    ShowHearts(GameManager::CurrentLevel() != 1);
}

void MarqueeGameManager::ShowHearts(bool shown) const {
    // Switches the bar that holds the hearts; without hearts it does nothing.
    if (!hearts.empty()) hearts.front()->Parent()->SetActive(shown);
}

Routine MarqueeGameManager::GameEndCO() {
    InGameUI::Instance().SetScore("");
    ShowHearts(false);
    if (Won()) {
        levelHolder->SetActive(false);
        SwitchCamera(1);
        MarqueePlane::Instance().Play();
        co_await Seconds(11);
        PlayConfetti();
        // Counted in real time, so a changed time scale can't stretch this wait.
        co_await RealSeconds(2);
        TimeManager::ResetTimeScale();
    } else {
        co_await Seconds(1);
    }
    ShowResult();
}

}  // namespace Tarvo
