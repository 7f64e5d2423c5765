/*
 * Calls the manager's Freeze and switches itself off when a "Missile" or the "Player" touches it.
 */
#include "games/jelvo/UpgradeItem.h"

#include "games/jelvo/JelvoGameManager.h"

namespace Tarvo {

void UpgradeItem::OnContactBegin(const Contact& contact) {
    if (contact.Other().tag != "Missile" && contact.Other().name != "Player") return;
    JelvoGameManager::Instance().Freeze();
    Owner().SetActive(false);
}

}  // namespace Tarvo
