/*
 * Ends the attempt in success when an object tagged as the player touches the giant, and leaves a
 * burst in its place.
 */
#include "games/giant/Giant2.h"

#include "engine/physics/Contact.h"
#include "framework/GameManager.h"

namespace Tarvo {

void Giant2::OnContactBegin(const Contact& contact) {
    if (contact.OtherBodyObject().tag != "Player") return;
    GameManager::ChangePhase(GamePhase::SUCCESS);
    voxelBurst->SetActive(true);
    // Has to leave the giant before the next line, which would otherwise hide the burst along with
    // its parent.
    voxelBurst->SetParent(nullptr);
    Owner().SetActive(false);
}

}  // namespace Tarvo
