/*
 * Gives a light pulse on every contact and checks for the win only during play, when the
 * structure's integrity is compared with the target.
 */
#include "games/crusher/CrusherHead.h"

#include "engine/feedback/Haptics.h"
#include "games/crusher/CrushGameManager.h"

namespace Tarvo {

void CrusherHead::OnContactBegin(const Contact&) {
    Haptics::Pulse(Haptic::LightImpact);
    if (GameManager::IsPhase(GamePhase::GAME) && CrushGameManager::Instance().connectivity->Integrity() <= target) {
        GameManager::ChangePhase(GamePhase::SUCCESS);
    }
}

}  // namespace Tarvo
